// What an achievement asks for and what its claim changes. All take an AchievementIndex; the deeds are
// counted where they happen, with GameData::countAchievement.
#pragma once

#include "state/Catalog.h"

#include <cstdint>
#include <vector>

/// An achievement's "reward_type".
namespace AchievementReward {
enum : int { Gold = 1, Medal = 2, Gem = 3, Contract = 4, Dress = 5 };
}

/// As a row shows it.
struct AchievementProgress {
    int64_t value = 0;
    int64_t goal = 0;
    bool finished = false; ///< A daily mission or a challenge that has been claimed.
    bool maxed = false;    ///< The village has no room for the next goal.

    bool isClaimable() const { return !finished && value >= goal; }
};

catalog::Achievement achievementAt(int index);
/// The indexes of an AchievementType, in the order of their rows.
std::vector<int> achievementsOfType(int type);
AchievementProgress achievementProgress(int index);

bool areChallengesOpen();
/// Whether the tab of that AchievementType earns a new-thing mark.
bool hasAchievementNews(int type);

/// Catches the values that follow other records up with them, and saves what has changed.
void synchroniseAchievements();
/// Advances the achievement, pays its reward and saves both. False, with no change, unless it is claimable.
bool claimAchievement(int index);
/// Claims every repeatable achievement as often as it can be. The rewards are all paid as gems; returns them.
int64_t claimAllRepeatables();
