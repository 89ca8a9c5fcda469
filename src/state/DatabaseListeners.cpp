/*
 * Turns backend child events into GameData values and into steps of the sign-in. Player records go
 * on to UserDatabase::receivedData(), while the echoes of the two sign-in writes meet in
 * takeRendezvousStep(). The remaining listeners put the login time, the remote settings and the
 * purchase count straight into GameData.
 */
#include "state/DatabaseListeners.h"

#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"
#include "state/DatabaseConnection.h"
#include "state/Internals.h"
#include "state/StateHost.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

using backend::DataSnapshot;
using backend::Variant;

namespace {

// Ties a remote key to the GameData member it fills, so one more integer setting needs just one
// more row in the table below.
struct RemoteConfigKey {
    std::string_view key;
    int GameData::*value;
};

constexpr RemoteConfigKey remoteConfigKeys[] = {
    {"aup", &GameData::optionalUpdateVersion}, {"afup", &GameData::forcedUpdateVersion},
    {"nshowa", &GameData::noticeShowVersion},  {"videoAdsType", &GameData::videoAdsType},
    {"showInterCnt", &GameData::showInterCnt},
};

/// Each of the two databases that hold player records echoes the sign-in after all its stored records.
void takeRendezvousStep() {
    // The first echo to arrive only leaves a 1 behind; the second finds it and completes the
    // login. Either database may therefore answer first.
    GameData* data = GameData::getInstance();
    if (data->loginRendezvous == 1)
        UserDatabase::getInstance()->loginComplete();
    else
        data->loginRendezvous = 1;
}

// While echoSuspended is set, a changed time does not count as a step of the sign-in.
bool isSignInEcho(const DataSnapshot& child, const char* key) {
    return child.key() == key && !GameData::getInstance()->echoSuspended;
}

} // namespace

void UserValueListener::OnChildAdded(const DataSnapshot& child, const char*) {
    UserDatabase::getInstance()->receivedData(kind, child);
}

void UserValueListener::OnChildChanged(const DataSnapshot& child, const char*) {
    const StateGuard guard;
    UserDatabase* database = UserDatabase::getInstance();
    switch (kind) {
    case RecordKind::Money:
    case RecordKind::CurTime: return database->receivedData(kind, child);
    case RecordKind::LoginOk:
        // Other children of this node, such as the ban flag, still have to reach the loader.
        if (!isSignInEcho(child, kLoginTimeKey)) return database->receivedData(kind, child);
        // Stores the same time as text under "tt". That key differs from kLoginTimeKey, so its own
        // echo cannot count as a second step.
        database->getDatabaseChildUid(kind).Child("tt").SetValue(
            GameUtil::getTimeText(child.value().int64_value()));
        return takeRendezvousStep();
    case RecordKind::DataComplete:
        if (isSignInEcho(child, kDataCompleteTimeKey)) takeRendezvousStep();
        return;
    default: return; // For every other kind, memory is the authority.
    }
}

void UserValueListener::OnCancelled(const backend::Error& error, const char* message) {
    if (message) messageBox(std::string(message) + "\nerror code:" + std::to_string(error), "Error");
}

// Zero means that no sign-in time is known yet, so the next change is taken as this device's own.
void LoginTimeListener::OnChildAdded(const DataSnapshot&, const char*) {
    const StateGuard guard;
    GameData::getInstance()->loginTime = 0;
}

void LoginTimeListener::OnChildChanged(const DataSnapshot& child, const char* previousSibling) {
    const StateGuard guard;
    const int64_t time = child.value().int64_value();
    logInfo("key : %s, value : %llu", child.key().c_str(), static_cast<unsigned long long>(time));
    // The sibling may be null, which %s must not be given.
    if (previousSibling) logInfo("previous_sibling : %s", previousSibling);

    GameData* data = GameData::getInstance();
    // With 0 stored, a change to 5000 is remembered. After that 5000 or 4000 does nothing, but
    // 7000 means a later sign-in and leaves this session.
    if (data->loginTime == 0) {
        data->loginTime = time;
    } else if (static_cast<uint64_t>(time) > static_cast<uint64_t>(data->loginTime)) {
        logInfo("replace titletempscene");
        StateHost::get().replaceTitleTempScene();
    }
}

void ConfigValueListener::OnChildAdded(const DataSnapshot& child, const char*) {
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    const std::string key = child.key();
    const Variant& value = child.value();
    if (key == "notice" && value.is_string()) data->noticeText = value.string_value();

    // The view points into the local `key`, which outlives the lookup.
    const RemoteConfigKey* setting =
        findRecord(remoteConfigKeys, &RemoteConfigKey::key, std::string_view(key));
    // Values that are not integers leave a setting as it was, except videoAdsType, which falls
    // back to 0. The arrow binds tighter than ->*, so setting->value picks the member first.
    if (setting && value.is_int64())
        data->*setting->value = value.int_value();
    else if (setting && setting->value == &GameData::videoAdsType)
        data->videoAdsType = 0;
}

void ConfigValueListener::OnChildChanged(const DataSnapshot&, const char*) {
    logInfo("ConfigValueListener::OnChildChanged");
}

void InappValueListener::OnChildAdded(const DataSnapshot& child, const char*) {
    const StateGuard guard;
    // The count is replaced, not added to, so receiving the same value twice changes nothing.
    if (child.key() == "bCnt" && child.value().is_int64())
        GameData::getInstance()->inappBuyCount = child.value().int64_value();
}

void InappValueListener::OnChildChanged(const DataSnapshot& child, const char* previousSibling) {
    OnChildAdded(child, previousSibling);
}
