/*
 * Applies what arrives from the player's nodes to GameData. receivedData sorts each child by its
 * kind: money, the clock and the ban mark are handled directly, id lists replace those in memory,
 * user values are merged by type and then bounded, and the remaining kinds are decoded as records
 * through their schema. A child of the wrong shape is logged and skipped, so memory keeps what it
 * had.
 */
#include "state/DatabaseConnection.h"
#include "state/Internals.h"
#include "state/RecordSchema.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

using backend::DataSnapshot;
using backend::Variant;

namespace {

bool isBanMark(const std::string& key, const Variant& value) {
    return key == kBanKey && value == Variant(1);
}

/// Whether a record that memory lacks may be added to it.
bool canAppend(RecordKind kind, int id) {
    switch (kind) {
    // An NPC is only ever updated, never added. Recipes share the food prefix below because their
    // id is that of the dish.
    case RecordKind::Npc: return false;
    case RecordKind::Food:
    case RecordKind::Recipe: return prefixOf(id) == ObjectIdPrefix::Food;
    case RecordKind::Ingredient: return prefixOf(id) == ObjectIdPrefix::Ingredient;
    default: return true;
    }
}

// The fallback for record types without a step of their own; the two overloads below win for
// heroes and orders, as exact matches that are not templates.
void finishLoading(auto&, bool /*appended*/) {}

void finishLoading(gmHeroData& hero, bool) {
    hero.partyTmp = hero.party;
}

void finishLoading(gmRequestData& order, bool appended) {
    // A newly added order stored with 0 gets 1, and one stored with 3 keeps 3. An order already in
    // memory takes the stored count unchanged.
    if (appended) order.cnt = std::max(order.cnt, 1);
}

void loadRecord(RecordKind kind, const std::string& key, const Variant& stored) {
    const std::optional<int> id = parseNodeNumber(key);
    if (!id || !stored.is_map())
        return logError("Skipped the stored %s \"%s\": not a record", nodeName(kind), key.c_str());

    withRecords(kind, [&](const auto& schema, auto& records) {
        auto* record = schema.find(records, *id);
        const bool appended = !record;
        // Refused before emplace_back, so no empty record is left behind in the list.
        if (appended && !canAppend(kind, *id)) return;
        if (appended) record = &records.emplace_back();
        schema.decode(*record, stored);
        schema.setId(*record, *id); // The node's name counts: it is where the record is saved.
        finishLoading(*record, appended);
    });
}

void loadIdList(RecordKind kind, const Variant& stored) {
    const std::vector<int> ids = decodeIds(stored);
    // An empty result also stands for a value that could not be decoded, so the list in memory is
    // kept.
    if (ids.empty()) return logError("Skipped the stored %s: not a list of ids", nodeName(kind));
    if (kind != RecordKind::NewIds) {
        *idListOf(kind) = ids;
        return;
    }
    // New ids go through addNewItem one at a time instead of being assigned as a list.
    GameData::getInstance()->newIds.clear();
    for (const int id : ids)
        GameData::getInstance()->addNewItem(id);
}

/// A list that has lost an element arrives as a map. What is left of it goes over the values in memory.
void mendList(Variant::Vector& list, const Variant& stored) {
    // A map holding a at 0 and c at 2, put over [x, y, z], gives [a, y, c]. Indexes past the end
    // are dropped, so the list keeps its length.
    for (const auto& [index, element] : listElements(stored))
        if (index < std::ssize(list)) list[index] = element;
}

// Limits for stored user values; a key that is not listed gets the default Bounds from
// boundsOfUserValue.
constexpr std::pair<UserDataKey, Bounds> kUserValueBounds[] = {
    {UserDataKey::OpenedDungeon, {1, kDungeonMapCount}},
    {UserDataKey::DungeonStage, {0, 10'000}},
    {UserDataKey::LargeOrderCnt, {1, 5}},
    {UserDataKey::Level, {1, 999}},
    {UserDataKey::TruckLevel, {0, 3}},
    {UserDataKey::LastOpen, {0, INT64_MAX}},
    {UserDataKey::DataFlag, {INT64_MIN, INT64_MAX}},
};

Bounds boundsOfUserValue(const std::string& key) {
    for (const auto& [known, bounds] : kUserValueBounds)
        if (key == GameUtil::getUserDataKeyName(known)) return bounds;
    return {};
}

void holdWithin(Bounds bounds, Variant& value) {
    if (value.is_numeric()) value = bounds.hold(value);
    // A list is bounded element by element. Values that are neither numbers nor lists pass through
    // unchanged.
    if (value.is_vector())
        for (Variant& element : value.mutable_vector())
            element = bounds.hold(element);
}

void loadUserValue(const std::string& key, const Variant& stored) {
    GameData* data = GameData::getInstance();
    // A key that memory lacks is created here as null, which the next test detects.
    Variant& held = data->userMap[key];
    if (held.is_null()) { // A key of another version of the game is kept as it is.
        held = stored;
        return;
    }
    // The type in memory decides: the same type replaces the value, a map mends a list, and a
    // double becomes an integer, so a stored 3.0 lands as 3. In any other case the value in memory
    // stays.
    if (held.type() == stored.type())
        held = stored;
    else if (held.is_vector() && stored.is_map())
        mendList(held.mutable_vector(), stored);
    else if (held.is_int64() && stored.is_double())
        held = stored.int64_value();
    else
        logError("Skipped the stored user value \"%s\": wrong type", key.c_str());

    holdWithin(boundsOfUserValue(key), held);
    if (key == GameUtil::getUserDataKeyName(UserDataKey::HeroCouponCnt)) data->checkHeroCouponCnt();
}

} // namespace

void UserDatabase::receivedData(RecordKind kind, const DataSnapshot& child) {
    const StateGuard guard;
    const std::string key = child.key();
    const Variant& value = child.value();
    switch (kind) {
    case RecordKind::Money: return receivedMoney(key, value);
    case RecordKind::CurTime:
        // The exchange comes first, so the flag is used up by whatever value arrives next, even
        // one that would be ignored anyway.
        if (std::exchange(skipCurtimeEcho, false) || !value.is_int64() || value.int64_value() <= 0) return;
        GameData::getInstance()->serverTime = value.int64_value();
        return timeChanged();
    case RecordKind::LoginOk:
        if (isBanMark(key, value)) banned = true;
        return;
    case RecordKind::TodayMenu:
    case RecordKind::OpenedIds:
    case RecordKind::NewIds:
        // These lists sit one level deeper, under a child that repeats the node name, as in
        // todaymenu/uid/todaymenu. Other children are ignored.
        if (key == nodeName(kind)) loadIdList(kind, value);
        return;
    case RecordKind::User: return loadUserValue(key, value);
    case RecordKind::DataComplete: return;
    default: return loadRecord(kind, key, value);
    }
}

void UserDatabase::receivedMoney(const std::string& key, const Variant& value) {
    GameData* data = GameData::getInstance();
    // While this device's own write of the key is pending, an arriving amount may be older than
    // the one in memory, so it is not taken over.
    const bool outdated = connection->moneyWrites[key].status() == backend::kFutureStatusPending;
    if (isBanMark(key, value)) banned = true;
    if (key != kBanKey && key != kVipRewardKey && !outdated) data->moneyMap[key] = value;
    // Queued even when the amount was not taken over.
    data->queueEvent(dataEventCode::MoneyChanged);
}
