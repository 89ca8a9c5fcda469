// What lots cost, what may be built on them and what the buildings yield.
#pragma once

#include "state/Records.h"

#include <vector>

constexpr int kStartingLots = 2; ///< Both are built on.
constexpr int kMaxLots = 14;

/// Gold for the next lot of a player who owns that many.
int64_t nextLotPrice(int lotCount);

enum class BuildVerdict { Allowed, LevelTooLow, LimitReached };
BuildVerdict buildVerdict(int owned, int limit, int playerLevel, int levelNeeded);

/// Who moves into the n-th building of a type, counted from 1: at most three villagers.
std::vector<int> residentsFor(int type, int ordinal);
std::vector<int> residentsOf(const gmVillageData& lot);
const char* buildingPicture(const gmVillageData& lot);

bool isProducer(int type);
bool isProductionDue(const gmVillageData& lot, int64_t nowMs);
/// How far a production has come, 0 to 100.
int productionPercent(int64_t secondsLeft, int intervalSeconds);

int goldYield(int playerLevel);
/// 1 to 3 for a `draw` in [0, 1).
int gemYield(float draw);
int ingredientYield(int grade);
