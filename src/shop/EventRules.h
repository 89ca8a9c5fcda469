// Trading a festival's currency, and the rewards for having spent it.
#pragma once

#include "state/Records.h"

#include <string>

/// One of the four rewards of an event village. They are claimed once, over all runs of its festival.
struct EventRewardItem {
    int step; ///< From 1.
    int rewardType;
    int id;
    int need; ///< Currency spent in all.
};
constexpr int kEventRewardSteps = 4;

// All of these expect a valid SeasonalEvent. A `step` is the number of rewards claimed so far.
namespace GameUtil {
EventRewardItem getEventRewardItem(int event, int step);
/// What the step asks beyond the one before it; after the last, what the last asked.
int getNeedRewardCnt(int event, int step);
/// What has been spent beyond the step before it.
int getCurRewardUseCnt(int event, int step);
} // namespace GameUtil

namespace shop {

constexpr int kEventOffers = 4;

bool isEventRunning(int event);

struct RewardProgress {
    int step;
    int spent; ///< Never above `need`.
    int need;

    bool isFinished() const { return step >= kEventRewardSteps; }
    bool canClaim() const { return !isFinished() && spent >= need; }
};
RewardProgress rewardProgress(int event);
/// Grants and saves the next reward and returns its id; 0 when none is due or the festival is over.
int claimEventReward(int event);

inline bool offerExists(const gmEventShopData& offer) {
    return offer.seq > 0;
}
inline bool isSoldOut(const gmEventShopData& offer) {
    return offer.buyCur >= offer.buyMax;
}
bool canBuyOffer(int event, const gmEventShopData& offer);
/// Pays, counts, grants and saves; or changes nothing and returns false. A totem's box is only paid for here:
/// the popup that opens it draws the totem.
bool buyOffer(int event, const gmEventShopData& offer);

/// The wait for the next festival in its largest unit; empty under a minute.
std::string cooldownText(int64_t remainingMs);

} // namespace shop
