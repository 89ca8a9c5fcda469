/*
 * Ties the player's records to the online databases and decides when their listeners run.
 * initFirebase opens the app and the sign-in; for a user who is already signed in,
 * initFirebaseListner resolves the three database roots, attaches the listeners and then writes
 * the clock, sign-in and completion nodes. loginComplete drops the listeners that only loading
 * needs and marks the data as loaded. Roots and listeners live in one DatabaseConnection, so
 * goOffline ends them together by putting an empty one in its place.
 */
#include "state/UserDatabase.h"

#include "platform/engine/Log.h"
#include "state/DatabaseConnection.h"
#include "state/DatabaseListeners.h"
#include "state/Internals.h"
#include "state/StateHost.h"
#include "state/StateUtil.h"

using backend::DatabaseReference;

// An entry's position is the number of its RecordKind, so the order has to follow the enum. The
// names are part of the stored paths: a renamed entry no longer finds what was saved under the old
// name.
const char* const savename[kRecordKindCount] = {
    "money",           "curtime",     "loginok",        "hero",        "npc",        "foodlist",
    "ingredientlist",  "cheflist",    "todaymenu",      "dungeonlist", "opendlist",  "recipeList",
    "largeorderlist",  "newitemlist", "villagelist",    "timerList",   "wantedList", "totemList",
    "villageShopList", "user",        "getDataComplete"};

const char* nodeName(RecordKind kind) {
    // A negative kind turns into a huge size_t, so the one comparison below covers both ends of
    // the range.
    const auto index = static_cast<size_t>(kind);
    return index < kRecordKindCount ? savename[index] : "";
}

namespace {

/// The kinds that are still listened to during play.
bool staysLive(RecordKind kind) {
    using enum RecordKind;
    return kind == Money || kind == CurTime || kind == LoginOk || kind == DataComplete;
}

// With `live` false this drops the kinds needed only while loading, with true the four that
// staysLive names. Slots of the other group are left untouched.
void detachRecordListeners(DatabaseConnection& connection, bool live) {
    const StateGuard guard;
    for (int kind = 0; kind < kRecordKindCount; ++kind)
        if (staysLive(RecordKind{kind}) == live) connection.recordListeners[kind].reset();
}

// The slot owns the listener and the node gets a bare pointer, so the listener has to stay in its
// slot while attached. Filling an occupied slot destroys the former listener first, which makes a
// second attach replace it instead of doubling it.
template <typename Listener, typename... Arguments>
void attach(DatabaseConnection::Listener& slot, const DatabaseReference& node, Arguments... arguments) {
    slot = std::make_unique<Listener>(arguments...);
    node.AddChildListener(slot.get());
}

/// Makes this device the one that plays; see LoginTimeListener.
void claimSession(DatabaseConnection& connection, const std::string& uid) {
    const DatabaseReference session = connection.db1Root.Child("login").Child(uid);
    // Listening starts before the time is written, so the listener is in place when the new value
    // arrives.
    attach<LoginTimeListener>(connection.loginTimeListener, session);
    session.Child("time").SetValue(backend::ServerTimestamp());
}

// A database that could not be opened gives a default reference, so callers need no null test.
DatabaseReference rootOf(const backend::Database* database) {
    return database ? database->GetReference() : DatabaseReference();
}

void reportUnavailable(int initResult) {
    logInfo("init_result_out : %d", initResult);
    // Only a missing dependency leads to the availability check and the popup; other failures end
    // with the log line above.
    if (initResult != backend::kInitResultFailedMissingDependency) return;
    const int availability = backend::CheckAvailability();
    logInfo("state : %d", availability);
    logInfo("%s", StateHost::get().addFirebaseFailPopup(availability) ? "pScene exist" : "pScene null");
}

} // namespace

UserDatabase::UserDatabase() : connection(std::make_unique<DatabaseConnection>()) {}

UserDatabase::~UserDatabase() = default;

UserDatabase* UserDatabase::getInstance() {
    // Created at the first call and never deleted, so callbacks that capture the instance stay
    // valid until the process ends.
    static auto* instance = new UserDatabase;
    return instance;
}

bool UserDatabase::initFirebase() {
    logInfo("initFirebase 0");
    // The listeners and roots of an earlier connection have to go before its app is replaced
    // below.
    goOffline();
    logInfo("initFirebase 1");
    connection->app = backend::App::Create();
    logInfo("initFirebase 2");
    backend::InitResult result = backend::kInitResultSuccess;
    auth = backend::Auth::GetAuth(connection->app.get(), &result);
    authInitResult = result;
    logInfo("initFirebase 3");

    const backend::User* user = getCurrentUser();
    if (user) {
        const std::string provider = user->provider_id();
        // Matches by substring, so an id such as "google.com" counts. A user of any other provider
        // leaves the flag false.
        socialLogin =
            provider.find("facebook") != std::string::npos || provider.find("google") != std::string::npos;
        initFirebaseListner();
    } else if (auth) {
        StateHost::get().sendTrackAnalyticsEvent("00_NotLogin", "");
    } else {
        reportUnavailable(authInitResult);
    }
    logInfo("initFirebase 4");
    return auth && !user;
}

void UserDatabase::initFirebaseListner() {
    const StateGuard guard;
    logInfo("initFirebaseListener");
    backend::App* app = connection->app.get();
    if (!app) return;
    connection->db1Root = rootOf(backend::Database::GetInstance(app));
    connection->db2Root = rootOf(backend::Database::GetInstance(app, app->databaseUrl(2)));
    connection->db3Root = rootOf(backend::Database::GetInstance(app, app->databaseUrl(3)));
    // db1Root() and db2Root() read the connection, so the roots have to be assigned before these
    // two nodes are derived.
    connection->configRef = db1Root().Child("_config");
    connection->inappRef = db2Root().Child("_inapp").Child(getUid());

    attach<InappValueListener>(connection->inappListener, connection->inappRef);
    attach<ConfigValueListener>(connection->configListener, connection->configRef);
    attachRecordListeners();
    initLoginTime();
    // The record listeners are already attached here, so they also see what these three calls
    // write.
    saveData(RecordKind::CurTime);
    saveData(RecordKind::LoginOk);
    saveData(RecordKind::DataComplete);
    requestSharedRecords();
}

void UserDatabase::attachRecordListeners() {
    for (int i = 0; i < kRecordKindCount; ++i)
        attach<UserValueListener>(connection->recordListeners[i], getDatabaseChildUid(RecordKind{i}),
                                  RecordKind{i});
}

void UserDatabase::initLoginTime() {
    const StateGuard guard;
    // The exchange tests and sets the flag in one step: the session is claimed once, until
    // something clears loginTimeSent. sendLoginTime claims it regardless of the flag.
    if (!std::exchange(GameData::getInstance()->loginTimeSent, true)) claimSession(*connection, getUid());
}

void UserDatabase::sendLoginTime() {
    const StateGuard guard;
    GameData::getInstance()->loginTime = 0;
    claimSession(*connection, getUid());
    skipCurtimeEcho = true; // The stored time is about to arrive, and would set the clock back.
    attachRecordListeners();
    saveData(RecordKind::LoginOk);
    saveData(RecordKind::DataComplete);
}

void UserDatabase::reloadPlayer() {
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    data->userDataLoaded = false; // No daily reset may store the defaults meanwhile.
    // An answer requested before the reload must not be applied to the emptied memory.
    data->pendingReads.clear();
    data->forgetProgress();
    bestContestScore = 0;
    contestRank = 0;
    // This attaches the record listeners anew, which delivers the stored children again. It has to
    // follow forgetProgress, which would otherwise wipe records that had just arrived.
    sendLoginTime();
    requestSharedRecords();
}

void UserDatabase::loginComplete() {
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    // Stats are not stored. The title screens can reach a contest before any game scene has worked them out.
    for (const gmHeroData& hero : data->heroes)
        data->setHeroStat(hero.seq);
    for (const gmChefData& chef : data->chefs)
        data->setChefStat(chef.num);
    if (delegate) {
        logInfo("loginComplete");
        data->queueEvent(dataEventCode::UserDataComplete);
    }
    removeUselessListener();
    // Set last: until then timeChanged neither checks for the daily reset nor queues a tick.
    data->userDataLoaded = true;
}

void UserDatabase::timeChanged() {
    const StateGuard guard;
    const int64_t now = GameUtil::getCurrentTimeSecond();
    // Lets through only a later second: after 100, a call at 100 or 99 does nothing and one at 101
    // goes on.
    if (now <= lastTickSecond) return;
    lastTickSecond = now;
    if (!GameData::getInstance()->userDataLoaded) return;
    GameData::checkTodayMissionReset();
    GameData::getInstance()->queueEvent(dataEventCode::ServerTimeTick);
}

void UserDatabase::removeUselessListener() {
    detachRecordListeners(*connection, false);
}

void UserDatabase::removeListener() {
    detachRecordListeners(*connection, true);
}

void UserDatabase::goOffline() {
    const StateGuard guard;
    auto offline = std::make_unique<DatabaseConnection>();
    // The app moves over first, because the next line destroys the old connection with all it
    // still holds. `auth` was obtained from that app and is still used afterwards, as by signout.
    offline->app = std::move(connection->app);
    connection = std::move(offline);
}

void UserDatabase::signout() {
    const StateGuard guard;
    goOffline();
    if (auth) auth->SignOut();
    pendingUpdate.clear();
    banned = false;
    skipCurtimeEcho = false;
    lastTickSecond = 0;
    bestContestScore = 0;
    contestRank = 0;
    contestRankCount = 1;
}

void UserDatabase::shutdown() {
    auth = nullptr; // First, so that the user stays signed in for the next run.
    // With `auth` null, signout clears the state but skips SignOut.
    signout();
    // goOffline carries the app over, so it needs a reset of its own.
    connection->app.reset();
    delegate = nullptr;
    authInitResult = 0;
    socialLogin = false;
}

backend::User* UserDatabase::getCurrentUser() const {
    return auth ? auth->current_user() : nullptr;
}

// The result serves as a node name in paths, so it is never empty: a user without a uid gives
// "nulluid".
std::string UserDatabase::getUid() const {
    const backend::User* user = getCurrentUser();
    if (!user) return "nulluser";
    const std::string uid = user->uid();
    return uid.empty() ? "nulluid" : uid;
}

// The reference points into the current DatabaseConnection. goOffline destroys that object, so a
// reference held across a sign-out or a new initFirebase dangles; a copy does not.
const DatabaseReference& UserDatabase::db1Root() const {
    return connection->db1Root;
}

const DatabaseReference& UserDatabase::db2Root() const {
    return connection->db2Root;
}

const DatabaseReference& UserDatabase::db3Root() const {
    return connection->db3Root;
}

const DatabaseReference& UserDatabase::inappRef() const {
    return connection->inappRef;
}

// Decides the database for single saves through getDatabaseRef and for batches through
// sendUpdateData, so both send a kind to the same place.
bool UserDatabase::checkThirdDatabase(RecordKind kind) {
    using enum RecordKind;
    return kind == Food || kind == Ingredient || kind == Chef || kind == Recipe || kind == DataComplete;
}

DatabaseReference UserDatabase::getDatabaseRef(RecordKind kind) const {
    return checkThirdDatabase(kind) ? db3Root() : db1Root();
}

// For the node name "hero" and the uid "abc" this is hero/abc under the root of that kind's
// database; the records are its children.
DatabaseReference UserDatabase::getDatabaseChildUid(RecordKind kind) const {
    return getDatabaseRef(kind).Child(nodeName(kind)).Child(getUid());
}
