/*
 * Works out drops, chests and the pace of finds from numbers the caller passes in. Draws and seeds
 * come from outside, so the same input gives the same loot.
 */
#include "expedition/LootRules.h"

#include "framework/Formatting.h"
#include "state/Catalog.h"
#include "state/GameRandom.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kFirstChestFloor = 10;
constexpr int kShortestInterval = 10;
constexpr int kLongestInterval = 600;
constexpr int kEvenMatchInterval = 180;
} // namespace

GradeLadder GradeLadder::rebuild(int floor, float draw) {
    // Floor 50 with a draw of 0.35 gives a depth of 47; the result never falls below 0.
    return {std::max(floor - static_cast<int>(10 * draw), 0), 3};
}

int GradeLadder::grade(float draw, int floor) const {
    const double c = depth;
    // The upper bound of each grade's band, the last one the whole ladder.
    double bounds[kTopIngredientGrade];
    bounds[0] = 48000;
    bounds[1] = 68000 + 60 * c;
    bounds[2] = bounds[1] + 6000 + 50 * c;
    bounds[3] = bounds[2] + 1500 + 30 * c;
    bounds[4] = bounds[3] + 200 + 20 * c;
    bounds[5] = bounds[4] + 7 * c;
    bounds[6] = bounds[5] + topGradeShare * c;
    // At depth 100 with a share of 2 the bounds end at 92600. A draw of 0.8 gives 74080, just
    // above the second bound of 74000, hence grade 3.
    const double m = bounds[kTopIngredientGrade - 1] * draw;
    int result = 1;
    while (result < kTopIngredientGrade && m > bounds[result - 1])
        ++result;
    while (result > 1 && floor < GameUtil::getFoodFindFloor(result))
        --result;
    return result;
}

int pickIngredient(int grade, int map, uint32_t seed) {
    std::vector<int> candidates;
    for (const catalog::Ingredient& ingredient : catalog::ingredients())
        if (ingredient.grade() == grade && ingredient.dungeon() == map) candidates.push_back(ingredient.id());
    if (candidates.empty()) return ObjectId::FallbackIngredient;
    GameRandom::shuffleSeeded(candidates, seed);
    return candidates.front();
}

void addToBag(std::vector<invenItem>& bag, const invenItem& item) {
    const auto entry = std::ranges::find(bag, item.id, &invenItem::id);
    if (entry == bag.end())
        bag.push_back(item);
    else
        entry->cnt += item.cnt;
}

ExpeditionChestKind chestKindFor(int floor, float draw) {
    using enum ExpeditionChestKind;
    const int roll = static_cast<int>(draw * 100);
    // Rolls 81 to 89 give gold, 90 to 94 a gem chest and 95 to 97 a video chest.
    if (floor < kFirstChestFloor || roll <= 80 || roll >= 98) return None;
    return roll < 90 ? Gold : roll < 95 ? Gem : Video;
}

int chestGold(int floor, float draw) {
    // The draw shifts the amount by up to 20 percent: floor 100 has a base of 199, and a draw of 0
    // gives 159.
    return static_cast<int>(std::floor(std::pow(floor, 1.15)) * (1 + 0.2 * (2 * draw - 1)));
}

int offlineInterval(int partyBattlePoint, int monsterBattlePoint) {
    // Also keeps the division below from dividing by zero.
    if (partyBattlePoint <= 0) return kLongestInterval;
    // Equal strength gives 180 seconds, a party twice as strong 90. The wide type keeps the
    // product from overflowing.
    const int64_t seconds = int64_t{monsterBattlePoint} * kEvenMatchInterval / partyBattlePoint;
    return static_cast<int>(std::clamp<int64_t>(seconds, kShortestInterval, kLongestInterval));
}
