/*
 * Decides what truck, recipe and large order actions are allowed, and carries them out on the
 * player's records. The actions check first and return false on a refusal, then change GameData,
 * move money or dishes through UserInventory and have UserDatabase save. Callers can hook into the
 * middle of some of them with a callback, for effects that belong between two steps.
 */
#include "kitchen/ManageRules.h"

#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace {
// Equal bounds give 0, which avoids a division by zero. The product comes before the division, as
// whole numbers would otherwise lose the fraction, and the result is not held between 0 and 100.
int percentBetween(int64_t value, int64_t from, int64_t to) {
    return from == to ? 0 : static_cast<int>((value - from) * 100 / (to - from));
}
} // namespace

namespace truckRules {

int upgradePrice(int truckLevel) {
    constexpr std::array<int, kMaxLevel> kPrices{5'000, 50'000, 500'000};
    // The index is the level being left, 0 to 2. Levels outside that range get the nearest price,
    // so 3 answers 500,000.
    return kPrices[std::clamp(truckLevel, 0, kMaxLevel - 1)];
}

std::vector<int> ownedSkins() {
    // The skins come out in the order of this table, so its rows have to stay in rising order of
    // TruckSkin.
    constexpr std::pair<int, int> kPackageSkins[] = {{PackageIndex::DarkVillage, TruckSkin::Pumpkin},
                                                     {PackageIndex::SantaVillage, TruckSkin::Santa},
                                                     {PackageIndex::CherryVillage, TruckSkin::Cherry},
                                                     {PackageIndex::SummerVillage, TruckSkin::Summer}};
    std::vector<int> skins{TruckSkin::Plain};
    for (const auto& [package, skin] : kPackageSkins)
        if (GameData::getInstance()->getBuyPackageFlag(package)) skins.push_back(skin);
    return skins;
}

int levelPercent(int level, int64_t exp) {
    // Level n ends at 100 times n squared. Level 1 thus covers 0 to 100 and level 2 covers 100 to
    // 400, where 250 is 50 percent.
    const auto endOf = [](int64_t n) { return 100 * n * n; };
    return percentBetween(exp, endOf(level - 1), endOf(level));
}

std::string outfitBonusText(int outfits) {
    constexpr int kMaxBonus = 20;
    // The first outfit earns nothing, so 5 outfits give "+4%", and 22 or more give "+20%(MAX)". An
    // empty closet gives "+0%", not a negative number.
    const int bonus = std::max(outfits - 1, 0);
    return bonus > kMaxBonus ? formatText("+%d%%(MAX)", kMaxBonus) : formatText("+%d%%", bonus);
}

bool upgradeTruck() {
    GameData* data = GameData::getInstance();
    const int level = data->getUserInt(UserDataKey::TruckLevel);
    UserInventory* inventory = UserInventory::getInstance();
    if (level >= kMaxLevel || !inventory->canAfford(MoneyType::Gold, upgradePrice(level))) return false;
    data->storeUserDataInt(UserDataKey::TruckLevel, level + 1);
    // `level` still holds the value from before the rise, so the price taken is the price that was
    // checked.
    return inventory->spendMoney(MoneyType::Gold, upgradePrice(level));
}

} // namespace truckRules

namespace recipeRules {

int masteryPercent(const gmFoodData& recipe) {
    return percentBetween(recipe.masterRate, GameData::getFoodUpgradeMax(recipe.grade - 1),
                          GameData::getFoodUpgradeMax(recipe.grade));
}

bool isMastered(const gmFoodData& recipe) {
    return recipe.grade < kMaxGrade && recipe.masterRate >= GameData::getFoodUpgradeMax(recipe.grade);
}

bool upgradeRecipe(int dishId, const std::function<void()>& raised) {
    GameData* data = GameData::getInstance();
    UserDatabase* database = UserDatabase::getInstance();
    UserInventory* inventory = UserInventory::getInstance();
    gmFoodData* recipe = data->getFoodRecipeData(dishId);
    // Read before the grade rises, so the gems taken below match the amount checked.
    const int cost = data->getFoodUpgradeCost(dishId);
    if (!recipe || !isMastered(*recipe) || !inventory->canAfford(MoneyType::Gem, cost)) return false;
    if (++recipe->grade == kMaxGrade) {
        // Counted anew over all recipes instead of adding one to the old value, and after the
        // rise, so that this dish is included.
        const auto perfected = std::ranges::count(data->recipes, kMaxGrade, &gmFoodData::grade);
        data->setAchievementValue(AchievementIndex::MasteredRecipes, static_cast<int>(perfected));
        database->saveUserData(UserDataKey::AchievementValues);
    }
    // The callback is empty by default, and calling an empty std::function throws.
    if (raised) raised();
    inventory->spendMoney(MoneyType::Gem, cost);
    database->saveRecipeData(dishId);
    data->checkFoodMasterMax();
    return true;
}

} // namespace recipeRules

namespace orderRules {

bool canDeliver(const gmRequestData& order) {
    // Having exactly the number of dishes ordered is enough.
    return order.isArrived && UserInventory::getInstance()->getItemCnt(order.foodId) >= order.cnt;
}

bool deliver(int seq, const std::function<void()>& paid) {
    const gmRequestData* order = GameData::getInstance()->getLargeOrder(seq);
    if (!order || !canDeliver(*order)) return false;
    UserInventory* inventory = UserInventory::getInstance();
    inventory->addMoney(MoneyType::Gold, order->gold);
    inventory->addMoney(MoneyType::Medal, order->medal);
    if (paid) paid();
    inventory->removeItem(order->foodId, order->cnt);
    // The gold of an order is also its experience, so one paying 900 gold brings 900 of each.
    SaveData::getInstance()->addExp(order->gold);
    clearSlot(seq, kWaitAfterDeliveryMs);
    return true;
}

void clearSlot(int seq, int64_t waitMs) {
    GameData* data = GameData::getInstance();
    gmRequestData* order = data->getLargeOrder(seq);
    if (!order) return;
    // The record stays in its slot. Without this flag canDeliver refuses it, so the same order
    // cannot be paid twice.
    order->isArrived = 0;
    order->targetTime = data->serverTime + waitMs;
    UserDatabase::getInstance()->saveData(RecordKind::LargeOrder);
}

void clearSlotByVideo(int seq) {
    gmRequestData* order = GameData::getInstance()->getLargeOrder(seq);
    if (!order) return;
    order->isArrived = 0;
    UserDatabase::getInstance()->saveData(RecordKind::LargeOrder);
}

bool buySlot(const std::function<void()>& paid) {
    GameData* data = GameData::getInstance();
    const int held = static_cast<int>(data->largeOrders.size());
    // A full board stops before spendMoney is reached, so no gems are lost. With 3 slots held the
    // price is 300.
    if (held >= kMaxSlots || !UserInventory::getInstance()->spendMoney(MoneyType::Gem, slotPrice(held)))
        return false;
    if (paid) paid();
    data->largeOrders.push_back({.seq = held});
    // clearSlot finds the slot by its number and also saves, so it has to follow push_back. A wait
    // of 0 makes the first order due at once.
    clearSlot(held, 0);
    return true;
}

} // namespace orderRules
