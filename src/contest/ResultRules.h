// From a match's score to its grade and its rewards.
#pragma once

#include "state/Records.h"

#include <vector>

struct contestRewardData {
    int type = 0; ///< A RewardType.
    int count = 0;
    int itemId = 0; ///< For totems and fragments.
};

namespace contest {

/// The bonuses and the penalty are shares of the score.
struct Tally {
    int score = 0;
    float chefBonus = 0;
    float craftBonus = 0;
    float penalty = 0;
    int finalScore = 0;
};

Tally tally(int score, int badDrops, const std::vector<gmChefData>& chefs);

struct Grade {
    int number; ///< 1 to 8.
    const char* name;
    int minimumScore;
    int rewardColumn; ///< 1 to 3: the odds, and the look of the box.
    int rewardCount;
};

const Grade& getRewardData(int finalScore);

constexpr int kRewardRolls = 500;
/// The RewardType for a roll below kRewardRolls.
int getResultReward(int column, int roll);
/// `luck` is from 0 up to 1.
int getRewardCnt(int finalScore, int type, float luck);

/// One reward of a grade's column, its totem or fragment included.
contestRewardData drawReward(int finalScore, int column);
/// Grants and saves.
void addReward(const contestRewardData& reward);
/// Draws as many rewards as the score's grade gives, granting each before the next is drawn.
std::vector<contestRewardData> awardRewards(int finalScore);
/// Completes the current quest if this result is what it asks for.
void creditQuests(const Tally& result);

} // namespace contest
