// The numbers of a match: the boss's levels, what it drops, and what a drop is worth.
#pragma once

#include <cstdint>
#include <deque>

namespace DropKind {
enum : int { None = -1, Ingredient = 0, Bad = 1, Bonus = 2 };
}

/// What waits in a pipe to become a ball.
struct contestDropData {
    int kind = DropKind::None;
    int level = 0; ///< The boss's, before the hit that caused the drop.
};

/// The upper half of a match appends, the lower half takes from the front.
struct DropQueues {
    std::deque<contestDropData> left;
    std::deque<contestDropData> right;
};

namespace contest {

constexpr float kMatchSeconds = 60;

/// Where the board ends and the arena begins.
float boardTop();

int bossHp(int level);
int bossAttack(int level);

/// A fresh draw each time, so the icon that flies and the ball that rolls may differ.
int randomDropItem(int kind);
/// Negative for a bad ball.
int ballValue(int kind, int level);
/// Never below 0.
int scoreAfter(int score, int value);

/// Cuts toward zero, and to what an int holds.
int saturated(double value);

} // namespace contest
