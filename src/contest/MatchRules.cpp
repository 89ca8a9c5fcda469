/*
 * Holds the formulas of a match: boss strength by level, random drop items and the points a ball
 * brings. The growth formulas compute in double and pass through saturated, so high levels stop at
 * the int limits instead of overflowing.
 */
#include "contest/MatchRules.h"

#include "platform/engine/Director.h"
#include "state/GameRandom.h"

#include <algorithm>
#include <cmath>

namespace contest {
namespace {

constexpr int kFirstPlainIngredient = 10000102;
constexpr int kFirstBonusIngredient = 10000127;
constexpr int kIngredientsOfAKind = 10;
constexpr int kJunk[] = {10170014, 10170021, 10170024, 10170023, 10170022, 10170032};

/// One of `count`, the way the board draws: from the first three decimals of a fraction.
int drawOneOf(int count) {
    // A fraction of 0.537 with six choices gives 537 % 6 = 3.
    return static_cast<int>(GameRandom::unit() * 1000) % count;
}

} // namespace

float boardTop() {
    return winSize().height / 2 - 100;
}

int bossHp(int level) {
    return saturated(1000.0 * level * level);
}

int bossAttack(int level) {
    return saturated(std::floor(std::pow(level, 1.7)) * 50);
}

int randomDropItem(int kind) {
    if (kind == DropKind::Bad) return kJunk[drawOneOf(std::size(kJunk))];
    const int first = kind == DropKind::Bonus ? kFirstBonusIngredient : kFirstPlainIngredient;
    return first + drawOneOf(kIngredientsOfAKind);
}

int ballValue(int kind, int level) {
    const int factor = kind == DropKind::Bad ? -5 : kind == DropKind::Bonus ? 100 : 1;
    // At level 2 the power is about 2.46 and is floored to 2 before scaling, so an ingredient
    // brings 20, a bonus 2000 and a bad ball -100.
    return saturated(std::floor(std::pow(level, 1.3)) * 10 * factor);
}

int scoreAfter(int score, int value) {
    return std::max(0, saturated(static_cast<double>(score) + value));
}

int saturated(double value) {
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

} // namespace contest
