/*
 * Works out the prices, odds and rewards of bounties from nothing but its arguments, changing no
 * record; fractions are cut off at each conversion to int, so moving a conversion changes the
 * results.
 */
#include "village/BountyRules.h"

#include <algorithm>
#include <cmath>

int bountySlotPrice(int bountyCount) {
    return std::max(0, bountyCount - 1) * 100; // A board whose bounties were lost must not pay for a slot.
}

// Grade 1 at 2 stars: toughness is 8, whose power of 1.7 is cut to 34 and gives 340 battle points,
// with 30 rewards and 3 medals.
HuntTerms huntTerms(int rewardGrade, int stars) {
    constexpr int kBaseCounts[] = {25, 15, 10, 5, 3, 2, 1};
    constexpr double kCountGrowth = 1.2f; // A hair above 1.2, so that 25 grows to 30 and not to 29.
    const int grade = std::clamp<int>(rewardGrade, 1, std::size(kBaseCounts));
    const int baseMedals = grade + 2;
    const double toughness = std::floor(3 * std::pow(grade, 0.8) * std::pow(stars, 1.5));
    return {.battlePoint = 10 * static_cast<int>(std::pow(toughness, 1.7)),
            .rewardCnt = static_cast<int>(kBaseCounts[grade - 1] * std::pow(kCountGrowth, stars - 1)),
            .medal = static_cast<int>(baseMedals * std::pow(1.25, stars - 1))};
}

int64_t huntChance(int partyPoints, int battlePoint) {
    return battlePoint == 0 ? 0 : int64_t{partyPoints} * 100 / battlePoint;
}

// With 60 battle points and a draw of 0.5, a party needs more than 30 points.
bool isHuntWon(int partyPoints, int battlePoint, float draw) {
    return static_cast<int>(static_cast<float>(battlePoint) * draw) < partyPoints;
}

int consolation(int reward, float successRate) {
    const int third = reward / 3;
    return std::max(1, static_cast<int>(static_cast<float>(third) * successRate / 100));
}

bool isRolled(const gmWantedData& bounty) {
    return prefixOf(bounty.monsterId) == ObjectIdPrefix::Monster;
}

bool isTimed(const gmWantedData& bounty) {
    return bounty.state == WantedState::Hunting || bounty.state == WantedState::CoolingDown;
}

// `targetTime` counts seconds, the clock milliseconds.
int64_t bountySecondsLeft(const gmWantedData& bounty, int64_t nowMs) {
    return std::max<int64_t>(0, bounty.targetTime - nowMs / kSecondMs);
}
