// How fast a chef cooks, how large a batch may be, and what the kitchen's upgrades cost.
// A batch is a number of portions of one dish. Each play of the cook animation, a loop, adds to a gauge, and
// a full gauge is a portion.
#pragma once

#include "state/Records.h"

namespace cooking {

constexpr int kMaxChefs = 8;
constexpr int kBaseBatchSize = 10;
constexpr int kPercentPerLevel = 10;

/// What one loop adds to the gauge, for a CookType; any unknown one counts as roasting.
float gaugeGain(const gmChefData& chef, int cookType);
/// An estimate for the timers: one too many when the division is exact.
int loopsPerPortion(int gaugeSize, float gain);
/// `portions` includes the running one, which is `percent` done.
int64_t batchMs(int portions, float percent, float portionSeconds);
float burnSeconds(const gmChefData& chef);
/// 1, or 2 with luck. `roll` is in [0, 1).
int portionYield(const gmChefData& chef, float roll);

struct BatchProgress {
    int portionsLeft = 0; ///< The running one included.
    float gauge = 0;      ///< Below 0 for a chef who has become faster: the batch keeps its end time.
};
/// Where a batch that had `portions` to go stands when its end is `remainingMs` away.
BatchProgress catchUp(int portions, int64_t remainingMs, float portionSeconds, int gaugeSize);
/// "%d Min", or under a minute "%d Sec".
std::string remainingTimeText(int64_t remainingMs);
/// "mm:ss", with no hours: the minutes go on past 59.
std::string batchTimeText(int64_t seconds);

int maxBatchSize(const gmChefData& chef);
int nextBatchSize(int count, int maximum);
/// Going down from 1 lands on the largest batch that the stock allows.
int previousBatchSize(int count, int maximum, int portionsInStock);

/// The values are the tags of their boxes.
enum class Upgrade { Speed = 0, BatchSize = 1 };

struct UpgradeOffer {
    int level = 0; ///< The present one.
    MoneyType money{};
    int price = 0;
    bool atCap = false;
};
/// Of raising to `level`: in gold for speed, in medals for batch size.
int upgradePrice(Upgrade kind, int level);
UpgradeOffer upgradeOffer(const gmChefData& chef, Upgrade kind);
/// In gold.
int hirePrice(int chefsHeld);

// These change the player's records and save them. Those that cost do nothing and answer false when the
// player cannot pay.

/// Pays; the caller stores the chef's record.
bool buyUpgrade(int chefNum, Upgrade kind);
/// The new chef is the last of GameData's.
bool hireChef();
/// A batch's mastery, up to what the recipe's grade can hold.
void addMastery(int dishId, int portions);
/// Stores the stock and the record of every cooking chef together, and the missions that they count for.
/// Chefs store their stock only now and then, so this must run before the game stops or the player signs out.
void saveRunningBatches();

} // namespace cooking
