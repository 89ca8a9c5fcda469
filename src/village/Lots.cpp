/*
 * Carries out the player's deeds on lots: buying one, building on it and collecting what it has
 * made. Each deed looks up the lot in `GameData`, changes the shared records in memory, runs the
 * caller's callbacks at fixed points in between, and then stores the result through
 * `UserDatabase`. Prices, residents and yields come from the lot rules, and stocking a new shop or
 * bounty board is handed to their own modules. The order of steps matters, since counts and quests
 * are read from records that the same deed has just changed.
 */
#include "village/Lots.h"

#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "village/Bounties.h"
#include "village/LotRules.h"
#include "village/ShopStock.h"

#include <algorithm>

namespace {
constexpr int kRentQuest = ObjectId::quest(17);
constexpr int kMineQuest = ObjectId::quest(27);

void startProduction(gmVillageData& lot) {
    // Despite its name, `targetSec` holds milliseconds: the server's time plus the catalog's
    // seconds turned into milliseconds.
    lot.targetSec = GameData::getInstance()->serverTime + catalog::building(lot.type).time() * kSecondMs;
}

void moveResidentsIn(gmVillageData& lot, int type) {
    // The ordinal is the number of such buildings already standing plus one, so a second cottage
    // asks for ordinal 2. This holds only while the new lot does not yet carry `type`; set
    // earlier, the lot would count itself and the wrong villagers would move in.
    const std::vector<int> residents = residentsFor(type, countBuildings(type) + 1);
    int* const rooms[] = {&lot.npc1, &lot.npc2, &lot.npc3};
    // Rooms without a villager keep what they held, so the lot is expected to be empty beforehand.
    // The fourth room is not filled here.
    for (size_t i = 0; i < residents.size(); ++i)
        *rooms[i] = residents[i];
}

/// Draws what a producer yields; pays nothing yet.
Harvest rollHarvest(int type) {
    auto* data = GameData::getInstance();
    if (type == BuildingId::GoldProducer)
        return {.amount = goldYield(data->getUserInt(UserDataKey::Level)), .money = MoneyType::Gold};
    if (type == BuildingId::GemProducer)
        return {.amount = gemYield(GameRandom::unit()), .money = MoneyType::Gem};
    // `money` keeps its default of Gold here, so callers must look at `ingredientId` first to tell
    // an ingredient from a payment.
    const int id = data->getRandomIngredient(false);
    return {.amount = ingredientYield(catalog::ingredient(id).grade()), .ingredientId = id};
}

/// The ingredient, its count and the lot's next due time go out as one update.
void storeIngredientHarvest(gmVillageData& lot, const Harvest& harvest) {
    auto* database = UserDatabase::getInstance();
    auto* inventory = UserInventory::getInstance();
    const int id = harvest.ingredientId;
    database->initUpdateData();
    const bool discovered = inventory->insertItem({.id = id, .cnt = harvest.amount, .grade = 1}, true);
    database->addUpdateData("id", int64_t{id}, RecordKind::Ingredient, id, false);
    // The count is read back after the insertion, so the player's new total is stored and not just
    // the harvest.
    database->addUpdateData("cnt", int64_t{inventory->getItemCnt(id)}, RecordKind::Ingredient, id, false);
    startProduction(lot);
    database->addUpdateData("targetSec", lot.targetSec, RecordKind::Village, lot.villageNum, false);
    // The lists of opened and new ids are sent along only when `insertItem` reported true.
    if (discovered) {
        database->addUpdateData("", {}, RecordKind::OpenedIds, 0, false);
        database->addUpdateData("", {}, RecordKind::NewIds, 0, false);
    }
    database->sendUpdateData();
}
} // namespace

int countBuildings(int type) {
    return static_cast<int>(
        std::ranges::count(GameData::getInstance()->villageLots, type, &gmVillageData::type));
}

int countBuiltLots() {
    // An empty lot has the type None, so the built ones are all the others.
    return static_cast<int>(GameData::getInstance()->villageLots.size()) - countBuildings(BuildingId::None);
}

bool buyLot(const std::function<void()>& paid) {
    auto& lots = GameData::getInstance()->villageLots;
    const int owned = static_cast<int>(lots.size());
    // The room check comes first and cuts the condition short, so a player with all 14 lots is not
    // charged. Spending happens inside the condition itself: past this point the gold is gone.
    if (owned >= kMaxLots || !UserInventory::getInstance()->spendMoney(MoneyType::Gold, nextLotPrice(owned)))
        return false;
    if (paid) paid();
    // Lots are numbered from 1 in the order they are bought, so a player with 2 gets number 3.
    lots.push_back({.villageNum = owned + 1});
    UserDatabase::getInstance()->saveVillageData(owned + 1);
    return true;
}

void buildOnLot(int villageNum, int type, const std::function<void()>& placed) {
    auto* data = GameData::getInstance();
    gmVillageData* lot = data->getVillageData(villageNum);
    if (!lot) return;
    // Must come before the type is set, because the residents depend on how many buildings of this
    // type stood before this one.
    moveResidentsIn(*lot, type);
    lot->type = type;
    startProduction(*lot);
    if (type == BuildingId::BountyBoard) postFirstBounties();
    // Every timer is stored below.
    if (type == BuildingId::Shop) restockShop(kFirstStockFactor, RestockTimer::LeaveToCaller);
    if (placed) placed();

    // The starting lots are taken off, so the third built lot brings the value to 1. The count
    // includes this building because its type was set above.
    data->setAchievementValue(AchievementIndex::VillageLots, countBuiltLots() - kStartingLots);
    auto* database = UserDatabase::getInstance();
    database->saveUserData(UserDataKey::AchievementValues);
    database->saveData(RecordKind::Village);
    database->saveData(RecordKind::Timer);
}

Harvest collectProduction(int villageNum, const std::function<void(const Harvest&)>& shown,
                          const std::function<void()>& paid) {
    gmVillageData* lot = GameData::getInstance()->getVillageData(villageNum);
    // A missing lot or one that produces nothing gives an empty harvest with amount 0, and no
    // callback runs. The due time is not looked at here, so the caller settles when a harvest may
    // be taken.
    if (!lot || !isProducer(lot->type)) return {};
    lot->rewardShow = false;
    const Harvest harvest = rollHarvest(lot->type);
    if (shown) shown(harvest);
    // An ingredient harvest ends here: its timer and its save are part of the one update, and
    // neither `paid` nor the rent and mine quests apply to it.
    if (harvest.ingredientId != 0) {
        storeIngredientHarvest(*lot, harvest);
        return harvest;
    }
    UserInventory::getInstance()->addMoney(harvest.money, harvest.amount);
    if (paid) paid();
    GameData::getInstance()->countQuest({harvest.money == MoneyType::Gem ? kMineQuest : kRentQuest});
    // The next production counts from the moment of collecting, not from the old due time, so a
    // long wait earns no extra harvests.
    startProduction(*lot);
    UserDatabase::getInstance()->saveVillageData(villageNum);
    return harvest;
}
