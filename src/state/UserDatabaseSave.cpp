/*
 * Writes what GameData holds to the player's nodes. Single saves and whole saves encode records
 * through their schema and address them by id, while a batch gathers paths in pendingUpdate until
 * sendUpdateData splits them by database. A record that memory lacks encodes to an empty map,
 * which the savers skip, so the stored one survives. Money writes also keep their futures, which
 * receivedMoney consults to ignore outdated amounts.
 */
#include "state/DatabaseConnection.h"
#include "state/Internals.h"
#include "state/RecordSchema.h"
#include "state/StateHost.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

using backend::DatabaseReference;
using backend::Variant;

namespace {

constexpr const char* kPlatformName = "and";

DatabaseReference playerNode(RecordKind kind) {
    return UserDatabase::getInstance()->getDatabaseChildUid(kind);
}

// The id in decimal is the child's name, and loading parses it back into the id.
DatabaseReference recordNode(RecordKind kind, int id) {
    return playerNode(kind).Child(std::to_string(id));
}

/// Empty when memory has no such record.
Variant::Map encodeRecord(RecordKind kind, int id) {
    const StateGuard guard;
    Variant::Map stored;
    withRecords(kind, [&](const auto& schema, auto& records) {
        if (const auto* record = schema.find(records, id)) stored = schema.encode(*record);
    });
    return stored;
}

void saveRecord(RecordKind kind, int id) {
    Variant::Map stored = encodeRecord(kind, id);
    // Replaces the whole stored record. The test keeps a record missing from memory from
    // overwriting the online one.
    if (!stored.empty()) recordNode(kind, id).SetValue(std::move(stored));
}

void saveRecordKey(RecordKind kind, int id, const char* key) {
    Variant::Map stored = encodeRecord(kind, id);
    // The whole record is encoded but only one key is sent, so the other stored keys stay as they
    // are. A key absent from the encoding is sent as null, which removes it online.
    if (!stored.empty()) recordNode(kind, id).Child(key).SetValue(stored[key]);
}

void updateChildren(const DatabaseReference& node, const Variant::Map& children) {
    if (!children.empty()) node.UpdateChildren(children);
}

// Ids that memory lacks are left out, and a repeated id ends up as one entry. The update touches
// only the children it names.
void saveRecords(RecordKind kind, const std::vector<int>& ids) {
    Variant::Map children;
    for (const int id : ids)
        if (Variant::Map stored = encodeRecord(kind, id); !stored.empty())
            children[std::to_string(id)] = std::move(stored);
    updateChildren(playerNode(kind), children);
}

/// Whether a whole save writes each record by itself rather than all of them in one update.
bool savesRecordByRecord(RecordKind kind) {
    using enum RecordKind;
    return kind == Hero || kind == Npc || kind == Food || kind == Ingredient || kind == Chef ||
           kind == Recipe || kind == Totem;
}

/// Leaves alone what is online but no longer in memory.
void saveAllRecords(RecordKind kind) {
    const bool oneByOne = savesRecordByRecord(kind);
    Variant::Map children;
    withRecords(kind, [&](const auto& schema, const auto& records) {
        for (const auto& record : records) {
            const int id = schema.idOf(record);
            if (oneByOne)
                recordNode(kind, id).SetValue(schema.encode(record));
            else
                children.try_emplace(std::to_string(id), schema.encode(record));
        }
    });
    // After a save record by record the map is empty, and updateChildren sends nothing.
    updateChildren(playerNode(kind), children);
}

// Meant for LoginOk and DataComplete: every other kind would be given the completion time key.
// Only the sign-in also stores the language.
void announceSignIn(RecordKind kind) {
    const DatabaseReference node = playerNode(kind);
    node.Child(kind == RecordKind::LoginOk ? kLoginTimeKey : kDataCompleteTimeKey)
        .SetValue(backend::ServerTimestamp());
    if (kind == RecordKind::LoginOk) node.Child("lang").SetValue(StateHost::get().getLangCode());
    node.Child("os").SetValue(kPlatformName);
    node.Child("ver").SetValue(StateHost::get().getAppVersionNum());
}

/// Tells the analytics how far the tutorial and the quest chain have come.
void trackProgress(const GameData& data, UserDataKey key) {
    // A key that is missing or holds no whole number sends no event.
    if (!userValue(data, key).is_int64()) return;
    StateHost& host = StateHost::get();
    const auto event = [&] {
        // The step is part of the event's name: the key's name followed by, say, 5.
        return GameUtil::getUserDataKeyName(key) + std::to_string(data.getUserInt(key));
    };
    if (key == UserDataKey::TutoStep) host.sendTrackEvent(event(), "Tutorial", host.getLangCode(), "test", 1);
    if (key == UserDataKey::QuestStep)
        host.sendTrackEvent(event(), "Quest", host.getLangCode(),
                            "lv" + std::to_string(data.getUserInt(UserDataKey::Level)), 1);
}

// Expects paths as addUpdateData builds them. The slash after the name makes the whole node name
// count, so "/ingredientlist/abc/7" matches that kind and no other name that merely begins alike.
bool belongsToThirdDatabase(const std::string& path) {
    for (int i = 0; i < kRecordKindCount; ++i)
        if (path.starts_with(std::string("/") + savename[i] + "/"))
            return UserDatabase::checkThirdDatabase(RecordKind{i});
    return false;
}

} // namespace

void UserDatabase::saveData(RecordKind kind) {
    if (!auth) return;
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    switch (kind) {
    case RecordKind::Money: {
        // One write covers all amounts, so every key shares its future and receivedMoney holds
        // back each of them until it has finished.
        const auto write = playerNode(kind).SetValue(data->moneyMap);
        for (const auto& [key, amount] : data->moneyMap)
            connection->moneyWrites[key] = write;
        break;
    }
    case RecordKind::CurTime:
        // Set before the write, so that the provisional value it causes is already expected when
        // it arrives.
        skipCurtimeEcho = true;
        playerNode(kind).Child(nodeName(kind)).SetValue(backend::ServerTimestamp());
        break;
    case RecordKind::LoginOk:
    case RecordKind::DataComplete: announceSignIn(kind); break;
    case RecordKind::TodayMenu:
    case RecordKind::OpenedIds:
    case RecordKind::NewIds: playerNode(kind).Child(nodeName(kind)).SetValue(*idListOf(kind)); break;
    // Replaces the node, so keys that are online but not in userMap disappear.
    case RecordKind::User: playerNode(kind).SetValue(data->userMap); break;
    default: saveAllRecords(kind);
    }
}

void UserDatabase::saveUserData(UserDataKey key) {
    const std::string name = GameUtil::getUserDataKeyName(key);
    if (name.empty()) return;
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    // Has to run before the value is read for the write below.
    if (key == UserDataKey::AchievementValues) data->setAchievementValueTemp();
    trackProgress(*data, key);
    // A key that the map lacks goes in as null, and the null removes it online.
    playerNode(RecordKind::User).Child(name).SetValue(mutableUserValue(*data, key));
    StateHost::get().checkNoConnectPopup();
}

void UserDatabase::saveCollection() {
    saveData(RecordKind::OpenedIds);
    saveData(RecordKind::NewIds);
}

void UserDatabase::saveMoneyData(MoneyType type) {
    const std::string key = GameUtil::getMoneyTypeKey(type);
    if (key.empty()) return;
    const StateGuard guard;
    // The future is kept under the key, so that receivedMoney can tell an outdated amount while
    // this write is pending.
    connection->moneyWrites[key] =
        playerNode(RecordKind::Money).Child(key).SetValue(GameData::getInstance()->moneyMap[key]);
    StateHost::get().checkNoConnectPopup();
}

void UserDatabase::saveVipRewared() {
    // Written straight to the node, since receivedMoney keeps this key out of moneyMap.
    playerNode(RecordKind::Money).Child(kVipRewardKey).SetValue(1);
    StateHost::get().checkNoConnectPopup();
}

void UserDatabase::saveHeroData(int seq) {
    saveRecord(RecordKind::Hero, seq);
}

void UserDatabase::saveHeroDataLock(int seq) {
    saveRecordKey(RecordKind::Hero, seq, "lock");
}

void UserDatabase::saveNpcData(int npcId, int keyIndex) {
    // An index picks one field in schema order: 0 saves the first alone, and the rest of the
    // stored NPC stays.
    if (keyIndex >= 0 && keyIndex < std::ssize(schema::npc.fields))
        return saveRecordKey(RecordKind::Npc, npcId, schema::npc.fields[keyIndex].name);

    Variant::Map stored = encodeRecord(RecordKind::Npc, npcId);
    // An index that is neither a field nor kWhole writes nothing.
    if (keyIndex != kWhole || stored.empty()) return;
    // The write below replaces the node, so leaving these four out also removes any that an
    // earlier single-key save put there.
    for (const char* ofOneVisit : {"lineNum", "itemId", "itemCnt", "itemGold"})
        stored.erase(ofOneVisit);
    recordNode(RecordKind::Npc, npcId).SetValue(std::move(stored));
}

void UserDatabase::saveFoodData(int id) {
    saveRecord(RecordKind::Food, id);
}

void UserDatabase::saveIngredientData(int id) {
    saveRecord(RecordKind::Ingredient, id);
}

void UserDatabase::saveChefData(int num) {
    saveRecord(RecordKind::Chef, num);
}

void UserDatabase::saveDungeonData(int dungeonNum) {
    saveRecord(RecordKind::Dungeon, dungeonNum);
}

void UserDatabase::saveRecipeData(int foodId, bool masterRateOnly) {
    // The starter recipe is never learned, so its first mastery would be all that its node holds, and it
    // would come back without a cook type.
    if (masterRateOnly && foodId != ObjectId::StarterDish)
        saveRecordKey(RecordKind::Recipe, foodId, "masterRate");
    else
        saveRecord(RecordKind::Recipe, foodId);
}

void UserDatabase::saveVillageData(int villageNum) {
    saveRecord(RecordKind::Village, villageNum);
}

void UserDatabase::saveTimerData(TimerId id) {
    saveRecord(RecordKind::Timer, static_cast<int>(id));
}

void UserDatabase::saveWantedData(int seq) {
    // Goes out as an update of the parent node with one child, where saveRecord would set the
    // record's own node.
    saveRecords(RecordKind::Wanted, {seq});
}

void UserDatabase::saveTotemData(int seq) {
    saveRecord(RecordKind::Totem, seq);
}

void UserDatabase::saveOpenedData(int index) {
    const StateGuard guard;
    const std::vector<int>& ids = GameData::getInstance()->openedIds;
    // An index outside the list is ignored, so no element is created online that memory does not
    // have.
    if (index < 0 || index >= std::ssize(ids)) return;
    // Sends one element, for index 3 the child "3" of the list, instead of the whole list.
    playerNode(RecordKind::OpenedIds)
        .Child(nodeName(RecordKind::OpenedIds))
        .Child(std::to_string(index))
        .SetValue(ids[index]);
}

void UserDatabase::updateIngredientData(const std::vector<int>& ids) {
    saveRecords(RecordKind::Ingredient, ids);
}

void UserDatabase::updateTotemData(const std::vector<int>& seqs) {
    saveRecords(RecordKind::Totem, seqs);
}

// Only the online record goes. One still in memory would be stored again by the next whole save of
// its kind.
void UserDatabase::removeData(RecordKind kind, int id) {
    recordNode(kind, id).RemoveValue();
}

void UserDatabase::initUpdateData() {
    // Anything queued but not yet sent is discarded.
    pendingUpdate.clear();
}

void UserDatabase::addUpdateData(const std::string& path, const Variant& value, RecordKind kind, int id,
                                 bool whole) {
    const StateGuard guard;
    // Paths start at the database root: for hero 12 of "abc", the key "lock" gives
    // "/hero/abc/12/lock", and `whole` gives "/hero/abc/12".
    const std::string node = std::string("/") + nodeName(kind) + "/" + getUid() + "/";
    switch (kind) {
    case RecordKind::Hero:
    case RecordKind::Ingredient:
    case RecordKind::Village:
    case RecordKind::Timer:
    case RecordKind::Totem:
        pendingUpdate.try_emplace(node + std::to_string(id) + (whole ? "" : "/" + path), value);
        break;
    case RecordKind::OpenedIds:
    // Takes the list from memory at this moment; `path`, `value` and `id` play no part.
    case RecordKind::NewIds: pendingUpdate.try_emplace(node + nodeName(kind), *idListOf(kind)); break;
    case RecordKind::User: pendingUpdate.try_emplace(node + path, value); break;
    // The entry is dropped, and the rest of the batch stays queued.
    default: logError("A batch cannot hold %s", nodeName(kind));
    }
}

void UserDatabase::sendUpdateData() {
    Variant::Map first;
    Variant::Map third;
    // The exchange empties the queue before anything is sent, so a second call sends nothing.
    // Entries are sorted by database, since one update reaches only the database of its root.
    for (auto& [path, value] : std::exchange(pendingUpdate, {}))
        (belongsToThirdDatabase(path) ? third : first)[path] = std::move(value);
    // These are two separate updates, so one can succeed while the other fails. An empty half is
    // not sent.
    updateChildren(db1Root(), first);
    updateChildren(db3Root(), third);
}
