// The rules behind truck management and the board of large orders.
#pragma once

#include "state/Records.h"

#include <functional>
#include <vector>

// The functions named for an action change the player's records and save them. One that answers false was
// not allowed, and has changed nothing.

namespace truckRules {

constexpr int kMaxLevel = 3;
constexpr int kMenuSlots = 4;

constexpr int chefSlots(int truckLevel) {
    return 2 * (truckLevel + 1);
}
/// In gold, for leaving that level.
int upgradePrice(int truckLevel);
/// TruckSkin values, rising.
std::vector<int> ownedSkins();
/// How far the experience has come through a player level.
int levelPercent(int level, int64_t exp);
/// "+4%": by how much the outfits owned shorten the visitors' waits.
std::string outfitBonusText(int outfits);

bool upgradeTruck();

} // namespace truckRules

namespace recipeRules {

/// Towards the next grade; over 100 when the mastery is ahead of the grade.
int masteryPercent(const gmFoodData& recipe);
/// Has the mastery for a next grade.
bool isMastered(const gmFoodData& recipe);

/// `raised` runs once the grade has risen, before the gems are taken.
bool upgradeRecipe(int dishId, const std::function<void()>& raised = {});

} // namespace recipeRules

namespace orderRules {

constexpr int kMaxSlots = 5;
constexpr int64_t kWaitAfterDeliveryMs = 30 * kMinuteMs;
constexpr int64_t kWaitAfterSkipMs = 20 * kMinuteMs;

/// In gems.
constexpr int slotPrice(int slotsHeld) {
    return 100 * slotsHeld;
}
bool canDeliver(const gmRequestData& order);

/// `paid` runs once the player has the rewards, before the dishes go.
bool deliver(int seq, const std::function<void()>& paid = {});
/// Drops the slot's order; the next one comes after the wait.
void clearSlot(int seq, int64_t waitMs);
/// Drops the slot's order for a watched video. Its due time, already past, stays, so the next order comes at
/// once.
void clearSlotByVideo(int seq);
/// `paid` runs once the gems are taken, before the slot is added.
bool buySlot(const std::function<void()>& paid = {});

} // namespace orderRules
