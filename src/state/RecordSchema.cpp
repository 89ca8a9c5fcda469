#include "state/RecordSchema.h"

#include <charconv>

namespace {

using enum Presence;

constexpr RecordField<gmHeroData> kHero[] = {
    {"seq", &gmHeroData::seq},
    {"heroId", &gmHeroData::heroId},
    {"party", &gmHeroData::party},
    {"wantedParty", &gmHeroData::wantedParty, Optional},
    {"lv", &gmHeroData::lv},
    {"exp", &gmHeroData::exp},
    {"grade", &gmHeroData::grade, Optional},
    {"weapon_id", &gmHeroData::weapon_id},
    {"weapon_lv", &gmHeroData::weapon_lv},
    {"armor_id", &gmHeroData::armor_id},
    {"armor_lv", &gmHeroData::armor_lv},
    {"str_lv", &gmHeroData::str_lv},
    {"hp_lv", &gmHeroData::hp_lv},
    {"partyTmp", &gmHeroData::party, WriteOnly}, // An unconfirmed choice of party is not kept.
    {"invenCnt", &gmHeroData::invenCnt, Optional},
    {"lock", &gmHeroData::lock, Optional},
};

// UserDatabase::saveNpcData counts in this order.
constexpr RecordField<gmNpcData> kNpc[] = {
    {"npcId", &gmNpcData::npcId, Optional},       {"likability", &gmNpcData::likability, Optional},
    {"max_like", &gmNpcData::max_like, Optional}, {"lineNum", &gmNpcData::lineNum, Optional},
    {"cooltime", &gmNpcData::cooltime, Optional}, {"itemId", &gmNpcData::itemId, Optional},
    {"itemCnt", &gmNpcData::itemCnt, Optional},   {"itemGold", &gmNpcData::itemGold, Optional},
    {"isRecipe", &gmNpcData::isRecipe, Optional},
};

constexpr RecordField<invenItem> kStock[] = {
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
    {"grade", &invenItem::grade},
};

constexpr RecordField<gmChefData> kChef[] = {
    {"num", &gmChefData::num},
    {"level", &gmChefData::level},
    {"craft_level", &gmChefData::craft_level, Optional},
    {"makeFoodId", &gmChefData::makeFoodId},
    {"makeFoodCnt", &gmChefData::makeFoodCnt},
    {"makeFoodMaxCnt", &gmChefData::makeFoodMaxCnt, Optional},
    {"invenCnt", &gmChefData::invenCnt, Optional},
    {"max_gauge", &gmChefData::max_gauge, Optional},
    {"current_gauge", &gmChefData::current_gauge, Optional},
    {"targetSec", &gmChefData::targetSec, Optional},
};

constexpr RecordField<gmDungeonData> kDungeon[] = {
    {"dungeonNum", &gmDungeonData::dungeonNum},   {"floor", &gmDungeonData::floor},
    {"invenLevel", &gmDungeonData::invenLevel},   {"itemCnt", &gmDungeonData::itemCnt},
    {"dungeonType", &gmDungeonData::dungeonType}, {"targetSec", &gmDungeonData::targetSec, Optional},
};

constexpr RecordField<gmFoodData> kRecipe[] = {
    {"foodId", &gmFoodData::foodId, Optional},
    {"masterRate", &gmFoodData::masterRate},
    {"cookType", &gmFoodData::cookType, Defaulted},
    {"grade", &gmFoodData::grade, Defaulted},
};

constexpr RecordField<gmRequestData> kLargeOrder[] = {
    {"seq", &gmRequestData::seq},
    {"foodId", &gmRequestData::foodId},
    {"cnt", &gmRequestData::cnt},
    {"targetTime", &gmRequestData::targetTime, Optional},
    {"gold", &gmRequestData::gold},
    {"medal", &gmRequestData::medal},
    {"isArrived", &gmRequestData::isArrived},
    {"faceId", &gmRequestData::faceId},
};

constexpr RecordField<gmVillageData> kLot[] = {
    {"villageNum", &gmVillageData::villageNum},
    {"type", &gmVillageData::type},
    {"npc1", &gmVillageData::npc1},
    {"npc2", &gmVillageData::npc2},
    {"npc3", &gmVillageData::npc3},
    {"npc4", &gmVillageData::npc4},
    {"targetSec", &gmVillageData::targetSec},
};

constexpr RecordField<gmTimerData> kTimer[] = {
    {"type", &gmTimerData::type},
    {"targetSec", &gmTimerData::targetSec},
};

constexpr RecordField<gmWantedData> kBounty[] = {
    {"seq", &gmWantedData::seq},
    {"coolTime", &gmWantedData::coolTime},
    {"monsterId", &gmWantedData::monsterId},
    {"rewardId", &gmWantedData::rewardId},
    {"rewardCnt", &gmWantedData::rewardCnt},
    {"medal", &gmWantedData::medal},
    {"battlePoint", &gmWantedData::battlePoint},
    {"difficult", &gmWantedData::difficult},
    {"state", &gmWantedData::state},
    {"resultState", &gmWantedData::resultState},
    {"targetTime", &gmWantedData::targetTime},
    {"starCnt", &gmWantedData::starCnt, Defaulted},
};

constexpr RecordField<invenItem> kTotem[] = {
    {"seq", &invenItem::seq},
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
    {"grade", &invenItem::grade},
    {"value", &invenItem::value},
    {"heroSeq", &invenItem::heroSeq},
    {"target", &invenItem::target, Optional},
};

constexpr RecordField<gmShopData> kShopSlot[] = {
    {"seq", &gmShopData::seq},   {"itemId", &gmShopData::itemId}, {"itemCnt", &gmShopData::itemCnt},
    {"cost", &gmShopData::cost}, {"state", &gmShopData::state},
};

constexpr RecordField<invenItem> kEtcItem[] = {
    {"id", &invenItem::id},
    {"cnt", &invenItem::cnt},
};

constexpr RecordField<gmEventShopData> kEventOffer[] = {
    {"seq", &gmEventShopData::seq},
    {"itemType", &gmEventShopData::itemType},
    {"itemValue", &gmEventShopData::itemValue},
    {"buyMax", &gmEventShopData::buyMax},
    {"buyCur", &gmEventShopData::buyCur},
    {"cost", &gmEventShopData::cost},
    {"isOnce", &gmEventShopData::isOnce},
    {"itemId", &gmEventShopData::itemId},
};

constexpr RecordField<eventGoalData> kEventGoal[] = {
    {"seq", &eventGoalData::seq},
    {"unit", &eventGoalData::unit},
    {"max", &eventGoalData::max, Optional},
};

} // namespace

namespace schema {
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
    return error == std::errc() && end == key.data() + key.size() ? std::optional(number) : std::nullopt;
}

std::map<int, backend::Variant> listElements(const backend::Variant& list) {
    std::map<int, backend::Variant> elements;
    for (const backend::Variant& element : list.vector())
        elements.emplace(elements.size(), element);
    for (const auto& [key, element] : list.map())
        if (const auto index = parseNodeNumber(key); index >= 0) elements.emplace(*index, element);
    return elements;
}

std::vector<int> decodeIds(const backend::Variant& list) {
    std::vector<int> ids;
    for (const auto& [index, element] : listElements(list))
        if (element.is_numeric()) ids.push_back(element.int_value());
    return ids;
}
