/*
 * Ties the members of the player's records to their database keys, with the rules for loading each
 * one. The tables are wrapped as RecordSchema objects, which encode, decode and find records by
 * walking those tables. The first entry of a table is the record's id and names its node, so it
 * must stay first. The functions at the end serve data kept as plain lists of ids, and read node
 * names and stored lists back into numbers and positions.
 */
#include "state/RecordSchema.h"

#include <charconv>

namespace {

using enum Presence;

// Bounds act on loading only: a stored grade of 0 loads as 1, while encode() writes a member as it
// stands. Entries without bounds hold 0 to 1,000,000,000, which leaves room for the 8-digit object
// ids.
constexpr Bounds kGrade{1, 10};
constexpr Bounds kLevel{1, 9'999};
constexpr Bounds kSteps{0, 999}; // Upgrades, slots and places.
constexpr Bounds kCount{0, 1'000'000};
// Unlike the other limits, this one lets a value below zero survive loading.
constexpr Bounds kGauge{-1'000'000, 1'000'000};
constexpr Bounds kDueTime{0, 100'000'000'000'000}; // Beyond the year 5000.

// The party member has two entries. Saving writes its number under both keys, and loading takes it
// from "party" alone.
constexpr RecordField<gmHeroData> kHero[] = {
    {"seq", &gmHeroData::seq},
    {"heroId", &gmHeroData::heroId},
    {"party", &gmHeroData::party, Required, kSteps},
    {"wantedParty", &gmHeroData::wantedParty, Optional, kSteps},
    {"lv", &gmHeroData::lv, Required, kLevel},
    {"exp", &gmHeroData::exp},
    {"grade", &gmHeroData::grade, Optional, kGrade},
    {"weapon_id", &gmHeroData::weapon_id},
    {"weapon_lv", &gmHeroData::weapon_lv, Required, kSteps},
    {"armor_id", &gmHeroData::armor_id},
    {"armor_lv", &gmHeroData::armor_lv, Required, kSteps},
    {"str_lv", &gmHeroData::str_lv, Required, kSteps},
    {"hp_lv", &gmHeroData::hp_lv, Required, kSteps},
    {"partyTmp", &gmHeroData::party, WriteOnly}, // An unconfirmed choice of party is not kept.
    {"invenCnt", &gmHeroData::invenCnt, Optional, kSteps},
    {"lock", &gmHeroData::lock, Optional},
};

// UserDatabase::saveNpcData counts in this order.
constexpr RecordField<gmNpcData> kNpc[] = {
    {"npcId", &gmNpcData::npcId, Optional},
    {"likability", &gmNpcData::likability, Optional, kCount},
    {"max_like", &gmNpcData::max_like, Optional, kCount},
    {"lineNum", &gmNpcData::lineNum, Optional, kSteps},
    {"cooltime", &gmNpcData::cooltime, Optional, kGauge},
    {"itemId", &gmNpcData::itemId, Optional},
    {"itemCnt", &gmNpcData::itemCnt, Optional, kCount},
    {"itemGold", &gmNpcData::itemGold, Optional},
    {"isRecipe", &gmNpcData::isRecipe, Optional},
};

// The object id names the node, so a list can hold one stored entry for each id. Grade may be 0
// here, which kGrade would raise to 1.
constexpr RecordField<invenItem> kStock[] = {
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
    {"grade", &invenItem::grade, Required, kSteps},
};

// Only current_gauge may be negative; max_gauge is held at 0 or more. The totem bonuses have no
// entry because they are derived.
constexpr RecordField<gmChefData> kChef[] = {
    {"num", &gmChefData::num},
    {"level", &gmChefData::level, Required, kSteps},
    {"craft_level", &gmChefData::craft_level, Optional, kSteps},
    {"makeFoodId", &gmChefData::makeFoodId},
    {"makeFoodCnt", &gmChefData::makeFoodCnt, Required, kCount},
    {"makeFoodMaxCnt", &gmChefData::makeFoodMaxCnt, Optional, kCount},
    {"invenCnt", &gmChefData::invenCnt, Optional, kSteps},
    {"max_gauge", &gmChefData::max_gauge, Optional, kCount},
    {"current_gauge", &gmChefData::current_gauge, Optional, kGauge},
    {"targetSec", &gmChefData::targetSec, Optional, kDueTime},
};

// The floor starts at 0 in a new record, but a stored 0 loads as 1.
constexpr RecordField<gmDungeonData> kDungeon[] = {
    {"dungeonNum", &gmDungeonData::dungeonNum},
    {"floor", &gmDungeonData::floor, Required, kLevel},
    {"invenLevel", &gmDungeonData::invenLevel, Required, kSteps},
    {"itemCnt", &gmDungeonData::itemCnt, Required, kCount},
    {"dungeonType", &gmDungeonData::dungeonType},
    {"targetSec", &gmDungeonData::targetSec, Optional, kDueTime},
};

// Defaulted differs from Optional when a record already in use is decoded again: an absent grade
// goes back to 1 instead of keeping its earlier value.
constexpr RecordField<gmFoodData> kRecipe[] = {
    {"foodId", &gmFoodData::foodId, Optional},
    {"masterRate", &gmFoodData::masterRate, Required, kCount},
    {"cookType", &gmFoodData::cookType, Defaulted},
    {"grade", &gmFoodData::grade, Defaulted, kGrade},
};

constexpr RecordField<gmRequestData> kLargeOrder[] = {
    {"seq", &gmRequestData::seq},
    {"foodId", &gmRequestData::foodId},
    {"cnt", &gmRequestData::cnt, Required, kCount},
    {"targetTime", &gmRequestData::targetTime, Optional, kDueTime},
    {"gold", &gmRequestData::gold},
    {"medal", &gmRequestData::medal, Required, kCount},
    {"isArrived", &gmRequestData::isArrived},
    {"faceId", &gmRequestData::faceId},
};

// The resident and building ids fit under the default limit: 10120001 is well below 1,000,000,000.
constexpr RecordField<gmVillageData> kLot[] = {
    {"villageNum", &gmVillageData::villageNum},
    {"type", &gmVillageData::type},
    {"npc1", &gmVillageData::npc1},
    {"npc2", &gmVillageData::npc2},
    {"npc3", &gmVillageData::npc3},
    {"npc4", &gmVillageData::npc4},
    {"targetSec", &gmVillageData::targetSec, Required, kDueTime},
};

// The type is stored as the number of its TimerId, so renumbering that enum would give saved
// timers another meaning. A targetSec of 0, for a timer that has never run, is within bounds.
constexpr RecordField<gmTimerData> kTimer[] = {
    {"type", &gmTimerData::type},
    {"targetSec", &gmTimerData::targetSec, Required, kDueTime},
};

// The targetTime here is in seconds, so kDueTime is a far looser limit than for the millisecond
// fields. A bounty stored without starCnt gets 1.
constexpr RecordField<gmWantedData> kBounty[] = {
    {"seq", &gmWantedData::seq},
    {"coolTime", &gmWantedData::coolTime, Required, kCount},
    {"monsterId", &gmWantedData::monsterId},
    {"rewardId", &gmWantedData::rewardId},
    {"rewardCnt", &gmWantedData::rewardCnt, Required, kCount},
    {"medal", &gmWantedData::medal, Required, kCount},
    {"battlePoint", &gmWantedData::battlePoint},
    {"difficult", &gmWantedData::difficult, Required, kSteps},
    {"state", &gmWantedData::state},
    {"resultState", &gmWantedData::resultState},
    {"targetTime", &gmWantedData::targetTime, Required, kDueTime},
    {"starCnt", &gmWantedData::starCnt, Defaulted, kSteps},
};

// This shares invenItem with stock but is keyed by seq, so two totems with the same id remain
// separate records.
constexpr RecordField<invenItem> kTotem[] = {
    {"seq", &invenItem::seq},
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
    {"grade", &invenItem::grade, Required, kGrade},
    {"value", &invenItem::value, Required, kCount},
    {"heroSeq", &invenItem::heroSeq},
    {"target", &invenItem::target, Optional},
};

// Slots count from 0, which the default lower bound admits.
constexpr RecordField<gmShopData> kShopSlot[] = {
    {"seq", &gmShopData::seq},
    {"itemId", &gmShopData::itemId},
    {"itemCnt", &gmShopData::itemCnt, Required, kCount},
    {"cost", &gmShopData::cost},
    {"state", &gmShopData::state},
};

// Grade and the totem fields are not stored for these items; decoding leaves them untouched.
constexpr RecordField<invenItem> kEtcItem[] = {
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
};

// The isOnce member is an int, so loading accepts a number and refuses a stored bool.
constexpr RecordField<gmEventShopData> kEventOffer[] = {
    {"seq", &gmEventShopData::seq},
    {"itemType", &gmEventShopData::itemType},
    {"itemValue", &gmEventShopData::itemValue},
    {"buyMax", &gmEventShopData::buyMax, Required, kCount},
    {"buyCur", &gmEventShopData::buyCur, Required, kCount},
    {"cost", &gmEventShopData::cost},
    {"isOnce", &gmEventShopData::isOnce},
    {"itemId", &gmEventShopData::itemId},
};

// The seq holds the dish's id, so a dish can have one goal. A missing max is accepted silently.
constexpr RecordField<eventGoalData> kEventGoal[] = {
    {"seq", &eventGoalData::seq},
    {"unit", &eventGoalData::unit, Required, kCount},
    {"max", &eventGoalData::max, Optional},
};

} // namespace

namespace schema {
// The schemas hold spans over the tables above and copy nothing. With constinit they are ready
// before any dynamic initialiser runs, so start-up code elsewhere can use them.
constinit const RecordSchema<gmHeroData> hero{kHero};
constinit const RecordSchema<gmNpcData> npc{kNpc};
constinit const RecordSchema<invenItem> stock{kStock};
constinit const RecordSchema<gmChefData> chef{kChef};
constinit const RecordSchema<gmDungeonData> dungeon{kDungeon};
constinit const RecordSchema<gmFoodData> recipe{kRecipe};
constinit const RecordSchema<gmRequestData> largeOrder{kLargeOrder};
constinit const RecordSchema<gmVillageData> lot{kLot};
constinit const RecordSchema<gmTimerData> timer{kTimer};
constinit const RecordSchema<gmWantedData> bounty{kBounty};
constinit const RecordSchema<invenItem> totem{kTotem};
constinit const RecordSchema<gmShopData> shopSlot{kShopSlot};
constinit const RecordSchema<invenItem> etcItem{kEtcItem};
constinit const RecordSchema<gmEventShopData> eventOffer{kEventOffer};
constinit const RecordSchema<eventGoalData> eventGoal{kEventGoal};
} // namespace schema

// Returns a pointer into the live GameData, so changes through it change the game's own list.
// These three kinds are the ones withRecords() passes over among those named here.
std::vector<int>* idListOf(RecordKind kind) {
    switch (kind) {
    case RecordKind::TodayMenu: return &GameData::getInstance()->todayMenu;
    case RecordKind::OpenedIds: return &GameData::getInstance()->openedIds;
    case RecordKind::NewIds: return &GameData::getInstance()->newIds;
    default: return nullptr;
    }
}

std::optional<int> parseNodeNumber(std::string_view key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    // The whole key must be a number: "12" gives 12, while "12a", an empty key and a number too
    // large for an int give nothing.
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

std::map<int, backend::Variant> listElements(const backend::Variant& list) {
    std::map<int, backend::Variant> elements;
    for (const backend::Variant& element : list.vector())
        elements.emplace(elements.size(), element);
    // An empty optional compares false with >= 0, so keys that are no number are dropped along
    // with negative ones. Keys "0", "2" and "10" keep those positions, in numeric order and not in
    // text order.
    for (const auto& [key, element] : list.map())
        if (const auto index = parseNodeNumber(key); index >= 0) elements.emplace(*index, element);
    return elements;
}

// Positions only set the order here. Gaps close up and elements that are not numbers are left out,
// so an id's index can differ from its stored position.
std::vector<int> decodeIds(const backend::Variant& list) {
    std::vector<int> ids;
    for (const auto& [index, element] : listElements(list))
        if (element.is_numeric()) ids.push_back(element.int_value());
    return ids;
}
