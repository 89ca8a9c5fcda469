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
    lot.targetSec = GameData::getInstance()->serverTime + catalog::building(lot.type).time() * kSecondMs;
}

void moveResidentsIn(gmVillageData& lot, int type) {
    const std::vector<int> residents = residentsFor(type, countBuildings(type) + 1);
    int* const rooms[] = {&lot.npc1, &lot.npc2, &lot.npc3};
    for (size_t i = 0; i < residents.size(); ++i)
        *rooms[i] = residents[i];
}

Harvest earn(MoneyType money, int amount, int quest) {
    UserInventory::getInstance()->addMoney(money, amount);
    GameData::getInstance()->countQuest({quest});
    return {.amount = amount, .money = money};
}

Harvest harvestOf(int type) {
    auto* data = GameData::getInstance();
    if (type == BuildingId::GoldProducer)
        return earn(MoneyType::Gold, goldYield(data->getUserInt(UserDataKey::Level)), kRentQuest);
    if (type == BuildingId::GemProducer)
        return earn(MoneyType::Gem, gemYield(GameRandom::unit()), kMineQuest);

    const int id = data->getRandomIngredient(false);
    const int count = ingredientYield(catalog::ingredient(id).grade());
    UserInventory::getInstance()->addItem(id, count);
    return {.amount = count, .ingredientId = id};
}
} // namespace

int countBuildings(int type) {
    return static_cast<int>(
        std::ranges::count(GameData::getInstance()->villageLots, type, &gmVillageData::type));
}

int countBuiltLots() {
    return static_cast<int>(GameData::getInstance()->villageLots.size()) - countBuildings(BuildingId::None);
}

bool buyLot() {
    auto& lots = GameData::getInstance()->villageLots;
    const int owned = static_cast<int>(lots.size());
    if (owned >= kMaxLots || !UserInventory::getInstance()->spendMoney(MoneyType::Gold, nextLotPrice(owned)))
        return false;
    lots.push_back({.villageNum = owned + 1});
    UserDatabase::getInstance()->saveVillageData(owned + 1);
    return true;
}

void buildOnLot(int villageNum, int type) {
    auto* data = GameData::getInstance();
    gmVillageData* lot = data->getVillageData(villageNum);
    if (!lot) return;
    moveResidentsIn(*lot, type);
    lot->type = type;
    startProduction(*lot);
    if (type == BuildingId::BountyBoard) postFirstBounties();
    if (type == BuildingId::Shop) restockShop(kFirstStockFactor);

    data->setAchievementValue(AchievementIndex::VillageLots, countBuiltLots() - kStartingLots);
    auto* database = UserDatabase::getInstance();
    database->saveUserData(UserDataKey::AchievementValues);
    database->saveData(RecordKind::Village);
    database->saveData(RecordKind::Timer);
}

Harvest collectProduction(int villageNum) {
    gmVillageData* lot = GameData::getInstance()->getVillageData(villageNum);
    if (!lot || !isProducer(lot->type)) return {};
    lot->rewardShow = false;
    startProduction(*lot);
    UserDatabase::getInstance()->saveVillageData(villageNum);
    return harvestOf(lot->type);
}
