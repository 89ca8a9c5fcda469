/*
 * Builds the state of a new player in memory: money and user values, the first records of each
 * kind, the shop's stock and the prize wheel. Values in the two maps are added only where a key is
 * absent, whereas most records are appended, so the lists must be empty beforehand. The order
 * matters within initData, since the shop draws on the collection that the earlier steps fill.
 */
#include "state/GameRandom.h"
#include "state/Internals.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

using backend::Variant;

namespace {

constexpr int kBasicIngredientStock = 10000;
constexpr int kShopSlotCount = 8;
constexpr int kFewestInShopSlot = 5;
constexpr int kShopSlotCountSpread = 15; ///< So a slot holds 5 to 19.

constexpr gmVillageData kStartingLots[] = {
    {.villageNum = 1, .type = BuildingId::Recruiting, .npc1 = 10040018},
    {.villageNum = 2, .type = BuildingId::GoldProducer, .npc1 = 10040001, .npc2 = 10040002},
};

// The first number is the seq, by which getTempleItem finds a slot and wheelOrder refers to it, so
// it must stay unique.
constexpr gmTempleItem kWheel[] = {
    {1, WheelPrize::Gem, 100, 10},
    {2, WheelPrize::Medal, 100, 20},
    {3, WheelPrize::Gem, 20, 70},
    {4, WheelPrize::Gem, 50, 100},
    {5, WheelPrize::Medal, 20, 150},
    {6, WheelPrize::Medal, 50, 180},
    {7, WheelPrize::Contract, 1, 220},
    {8, WheelPrize::PremiumContract, 1, 230},
    {9, WheelPrize::HeroTotem, 1, 250},
    {10, WheelPrize::ChefTotem, 1, 270},
    {11, WheelPrize::FewIngredients, 10, 310},
    {12, WheelPrize::ManyIngredients, 50, 330},
};

// A type that is not listed starts at 0 but still gets its entry in the money map.
int startingMoney(MoneyType type) {
    switch (type) {
    case MoneyType::Gold: return 200;
    case MoneyType::Gem:
    case MoneyType::Medal: return 10;
    case MoneyType::ContestTicket: return 3;
    default: return 0;
    }
}

// The type of each value matters as much as its content: list keys must start as lists of full
// length, and a new key that needs anything but the number 0 needs a case here.
Variant startingValue(UserDataKey key) {
    using enum UserDataKey;
    switch (key) {
    case OpenedDungeon:
    case LargeOrderCnt:
    case FortuneCnt:
    case Level: return 1;
    // One entry for each map, read at map - 1, so every map starts with floor 1 as its best.
    case DungeonStage: return std::vector<int>(kDungeonMapCount, 1);
    case AchievementValues:
    case AchievementStates: return std::vector<int>(AchievementIndex::ListSize, 0);
    case HeroCouponCnt: return std::vector<int>{1, 1, 0, 0, 0, 0};
    case Pack: return std::vector<int>(PackageIndex::ListSize, 0);
    case Nickname: return kDefaultNickname;
    case QuestStep: return ObjectId::FirstQuest;
    case BannerFlag: return false;
    default: return 0;
    }
}

// try_emplace leaves existing entries alone, so this only fills gaps. Going back to starting
// values therefore requires the maps to be cleared first.
void addMissingValues(GameData& data) {
    for (int i = 0; i < kMoneyTypeCount; ++i)
        data.moneyMap.try_emplace(GameUtil::getMoneyTypeKey(MoneyType{i}), startingMoney(MoneyType{i}));
    for (int i = 0; i < kUserDataKeyCount; ++i)
        data.userMap.try_emplace(GameUtil::getUserDataKeyName(UserDataKey{i}), startingValue(UserDataKey{i}));
}

// Every villager in the catalog gets a record at once, but only the first visitor starts active.
void addVillagers(GameData& data) {
    for (const catalog::Npc& npc : catalog::npcs())
        data.npcs.push_back({.npcId = npc.id(),
                             .max_like = npc.closeness(),
                             .cooltime = static_cast<float>(npc.cool()),
                             .active = npc.id() == ObjectId::FirstVisitor});
}

// Slots are drawn independently, so one ingredient can fill several of them; seq, from 0 to 7,
// tells them apart.
void stockVillageShop(GameData& data) {
    data.villageShop.clear();
    for (int seq = 0; seq < kShopSlotCount; ++seq) {
        const int id = data.getRandomIngredient(false);
        // A draw of 0.5 gives 7.5, cut to 7, plus 5 makes 12. The price stored below is for the
        // whole slot: at a cost of 30 each, 360.
        const int count = static_cast<int>(GameRandom::unit() * kShopSlotCountSpread) + kFewestInShopSlot;
        data.villageShop.push_back(
            {seq, id, count, catalog::ingredient(id).cost() * count, ShopSlotState::OnOffer});
    }
}

// Only the list of seqs is shuffled; templeItems keeps the table's order. Two layouts made within
// the same second come out alike.
void layOutWheel(GameData& data) {
    data.templeItems.assign(std::begin(kWheel), std::end(kWheel));
    data.wheelOrder.clear();
    for (const gmTempleItem& slot : kWheel)
        data.wheelOrder.push_back(slot.seq);
    // Laid out by the clock's second, apart from the game's draws.
    GameRandom::shuffleSeeded(data.wheelOrder, static_cast<uint32_t>(GameUtil::getCurrentTimeSecond()));
}

} // namespace

// Not repeatable on its own: a second call without reset() would double the first dungeon, lots,
// chef and recipe.
void GameData::initData() {
    const StateGuard guard;
    addMissingValues(*this);

    dungeons.push_back({.floor = 1, .dungeonNum = 1, .itemCnt = 5, .dungeonType = 1});
    villageLots.insert(villageLots.end(), std::begin(kStartingLots), std::end(kStartingLots));
    chefs.push_back({.num = 1});
    recipes.push_back(
        {.foodId = ObjectId::StarterDish, .cookType = catalog::food(ObjectId::StarterDish).cookType()});
    largeOrders.emplace_back();
    addVillagers(*this);
    const bool discovered = UserInventory::getInstance()->insertItem(
        {.id = ObjectId::BasicIngredient, .cnt = kBasicIngredientStock}, false);
    // Only a wipe in play stores the fresh collection. A reload forgets the player with userDataLoaded
    // cleared, so that the stored collection, which is on its way, is not overwritten.
    if (discovered && userDataLoaded) UserDatabase::getInstance()->saveCollection();
    dresses.push_back(ObjectId::StarterDress);
    // Must come before the shop is stocked, because its slots are drawn from the discovered
    // ingredients.
    addOpenedItem(ObjectId::BasicIngredient);

    // These three outlive reset(), so they are replaced rather than added to.
    timers.clear();
    // One record for each TimerId, in order, so that getTimerData finds every timer from the
    // start.
    for (int id = 0; id < kTimerCount; ++id)
        timers.push_back({.type = TimerId{id}});
    todayMenu.push_back(ObjectId::StarterDish);
    stockVillageShop(*this);
    layOutWheel(*this);
}
