// The prices, odds and rewards of bounties.
#pragma once

#include "state/Records.h"

constexpr int kFirstBounties = 2;
constexpr int kMaxBounties = 5;
constexpr int kMaxHunters = 5;
constexpr int kMaxBountyStars = 10;
constexpr int kSkipCooldownGems = 10;
constexpr int kBountyCooldownSeconds = 3600;

/// Gems for one more bounty on a board that holds that many.
int bountySlotPrice(int bountyCount);

struct HuntTerms {
    int battlePoint;
    int rewardCnt;
    int medal;

    bool operator==(const HuntTerms&) const = default;
};

/// What a hunt asks and pays. A reward's grade outside 1 to 7 counts as the nearest of those.
HuntTerms huntTerms(int rewardGrade, int stars);

/// In percent, and above 100 for a party that is stronger than it need be.
int64_t huntChance(int partyPoints, int battlePoint);
/// For a `draw` in [0, 1).
bool isHuntWon(int partyPoints, int battlePoint, float draw);
/// What is left of a reward after a lost hunt: at least 1.
int consolation(int reward, float successRate);

/// False while no monster has been found for the bounty.
bool isRolled(const gmWantedData& bounty);
/// Whether a hunt or a cooling down is under way.
bool isTimed(const gmWantedData& bounty);
int64_t bountySecondsLeft(const gmWantedData& bounty, int64_t nowMs);
