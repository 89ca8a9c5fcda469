/*
 * Holds the arithmetic of cooking, and the purchases and saves that go with it. The gain of one
 * loop gives the loops in a portion, those give its length, and `batchMs` turns that into the time
 * for a batch; `catchUp` goes the other way, from time left to portions and gauge. The functions
 * down to `hirePrice` only calculate, while those after it change or store the player's data.
 */
#include "kitchen/CookingRules.h"

#include "state/GameData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

#include <algorithm>

namespace cooking {
namespace {

constexpr double kWholeBonus = 10000; // totem bonuses count hundredths of a percent
constexpr int kMaxSpeedLevel = 100;
constexpr int kMaxBatchLevel = 20;
constexpr int kHireQuest = ObjectId::quest(2);
/// By the number of chefs held, from one.
constexpr std::array<int, kMaxChefs - 1> chef_cost{500, 3'000, 20'000, 100'000, 300'000, 600'000, 1'200'000};

} // namespace

float gaugeGain(const gmChefData& chef, int cookType) {
    const int bonus = cookType == CookType::Fry      ? chef.fryBonus
                      : cookType == CookType::Simmer ? chef.simmerBonus
                                                     : chef.roastBonus;
    const auto byLevel = static_cast<float>(1 + chef.level * kPercentPerLevel / 100.0);
    // The totem bonus is added to the level's factor, not multiplied with it: a bonus of 2500 adds
    // 0.25.
    return static_cast<float>(byLevel + bonus / kWholeBonus);
}

int loopsPerPortion(int gaugeSize, float gain) {
    // Rounded down and one added: a gauge of 10 with a gain of 3 takes 4 loops. The result is at
    // least 1, so a portion's length cannot become zero and `catchUp` can divide by it.
    return static_cast<int>(gaugeSize / gain) + 1;
}

// `percent` belongs to the portion in hand, which is one of `portions`. Three portions of 20
// seconds with the first at 50 percent take 2 * 20 + 10 = 50 seconds, or 50000 ms.
int64_t batchMs(int portions, float percent, float portionSeconds) {
    // A portion not yet begun is timed whole: in floats the two ways can end a millisecond apart.
    const float seconds = percent == 0
                              ? portions * portionSeconds
                              : (portions - 1) * portionSeconds + (100 - percent) * portionSeconds / 100;
    return static_cast<int64_t>(seconds * kSecondMs);
}

float burnSeconds(const gmChefData& chef) {
    return 5 + chef.burstTimeBonus / 100.0f;
}

int portionYield(const gmChefData& chef, float roll) {
    // A bonus of 2500 gives two dishes for a roll below 0.25; without a bonus it is one.
    return roll * static_cast<float>(kWholeBonus) < static_cast<float>(chef.doubleDishBonus) ? 2 : 1;
}

BatchProgress catchUp(int portions, int64_t remainingMs, float portionSeconds, int gaugeSize) {
    const int64_t wholeSeconds = remainingMs / kSecondMs;
    const auto seconds = static_cast<float>(wholeSeconds);
    // Less than a whole second left counts as finished, and the empty result tells `loadData` to
    // end the batch.
    if (seconds <= 0) return {};
    // With 50 seconds left of five portions of 20 seconds, int(2.5) + 1 leaves 3, and a gauge of
    // 100 stands at 100 - 100 * (50 - 40) / 20 = 50. With all 100 seconds left the sum would give
    // 6; the minimum holds it at 5, with the gauge at 0.
    const int left = static_cast<int>(std::min<int64_t>(portions, int64_t(seconds / portionSeconds) + 1));
    return {left, gaugeSize - gaugeSize * (seconds - (left - 1) * portionSeconds) / portionSeconds};
}

std::string remainingTimeText(int64_t remainingMs) {
    // Parts of a unit are dropped: 119999 ms reads "1 Min" and 59999 ms reads "59 Sec".
    return remainingMs >= kMinuteMs ? formatText("%d Min", remainingMs / kMinuteMs)
                                    : formatText("%d Sec", remainingMs / kSecondMs);
}

std::string batchTimeText(int64_t seconds) {
    return formatText("%02d:%02d", seconds / 60, seconds % 60);
}

int maxBatchSize(const gmChefData& chef) {
    return kBaseBatchSize + chef.craft_level + chef.batchLimitBonus / 100;
}

int nextBatchSize(int count, int maximum) {
    // Goes round: with a maximum of 10, 9 leads to 10 and 10 back to 1.
    return count % maximum + 1;
}

int previousBatchSize(int count, int maximum, int portionsInStock) {
    // Going down from 1 jumps to the number that the stock allows, held between 1 and the maximum:
    // a stock of 0 stays at 1, and 50 with a maximum of 10 gives 10.
    return std::clamp(count > 1 ? count - 1 : portionsInStock, 1, maximum);
}

int upgradePrice(Upgrade kind, int level) {
    // `level` is the one being bought, as `upgradeOffer` passes the present level plus one. Going
    // from 4 to 5 costs 250 for speed and 500 for batch size.
    return kind == Upgrade::Speed ? 10 * level * level : 100 * level;
}

UpgradeOffer upgradeOffer(const gmChefData& chef, Upgrade kind) {
    if (kind == Upgrade::Speed)
        return {chef.level, MoneyType::Gold, upgradePrice(kind, chef.level + 1),
                chef.level >= kMaxSpeedLevel};
    return {chef.craft_level, MoneyType::Medal, upgradePrice(kind, chef.craft_level + 1),
            chef.craft_level >= kMaxBatchLevel};
}

int hirePrice(int chefsHeld) {
    return chef_cost[std::clamp(chefsHeld, 1, kMaxChefs - 1) - 1];
}

bool buyUpgrade(int chefNum, Upgrade kind) {
    gmChefData* chef = GameData::getInstance()->getChef(chefNum);
    const UpgradeOffer offer = upgradeOffer(*chef, kind);
    // The cap is tested first, so that no money is taken at the highest level. The raised level is
    // not saved here, unlike the new chef in `hireChef`.
    if (offer.atCap || !UserInventory::getInstance()->spendMoney(offer.money, offer.price)) return false;
    ++(kind == Upgrade::Speed ? chef->level : chef->craft_level);
    return true;
}

bool hireChef() {
    GameData* data = GameData::getInstance();
    // Taken before the new chef is added, so the check and the payment use the same price. The new
    // number is the count plus one, which relies on chefs being numbered from 1 without gaps.
    const int held = static_cast<int>(data->chefs.size());
    UserInventory* inventory = UserInventory::getInstance();
    if (!inventory->canAfford(MoneyType::Gold, hirePrice(held))) return false;
    data->chefs.push_back({.num = held + 1});
    data->countQuest({kHireQuest});
    UserDatabase::getInstance()->saveChefData(held + 1);
    return inventory->spendMoney(MoneyType::Gold, hirePrice(held));
}

void addMastery(int dishId, int portions) {
    gmFoodData* recipe = GameData::getInstance()->getFoodRecipeData(dishId);
    if (!recipe) return;
    const int cap = GameData::getFoodUpgradeMax(recipe->grade);
    if (recipe->masterRate >= cap) return;
    // With a cap of 100, a rate of 95 and 10 portions end at 100. A recipe already at its cap has
    // returned above, without a save.
    recipe->masterRate = std::min(recipe->masterRate + portions, cap);
    UserDatabase::getInstance()->saveRecipeData(dishId, true);
}

void saveRunningBatches() {
    UserDatabase* database = UserDatabase::getInstance();
    for (const gmChefData& chef : GameData::getInstance()->chefs) {
        // An idle chef has nothing unsaved from a batch. For the others, stock and record are
        // stored together, so that the catch-up after a restart starts from a count that fits the
        // stock.
        if (chef.makeFoodCnt <= 0) continue;
        database->saveFoodData(chef.makeFoodId);
        database->saveChefData(chef.num);
        database->saveUserData(UserDataKey::AchievementValues);
    }
}

} // namespace cooking
