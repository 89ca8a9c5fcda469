#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

/// The one source of chance in the game, so that a run can be repeated from its seed.
namespace GameRandom {

void seed(uint32_t value);

/// A whole number from 0 to 2^31 - 1.
int next();
/// next() scaled to [0, 1).
float unit();
/// [0, 100).
float percent();
/// A whole number from 0 to count - 1: the whole part of unit() x count, the product taken in float as the
/// rules write their choices (so the highest draws of a share round up into the next one); 0 when count is
/// not positive.
int below(int count);
/// A whole number from low to high, both included.
int between(int low, int high);

/// What unit() makes of a draw. A float rounds the highest draws up to 1; this stays below.
float toUnit(int draw);

/// For tests: the draws that next() hands out from now on, in order, before it goes back to the generator.
/// While a script is set, every draw taken is told to the StateObserver.
void script(std::vector<int> draws);
/// The smallest draw whose unit() is at least u, for scripting a draw by its fraction.
int drawOf(double u);
/// How many scripted draws are still to be taken.
int scriptedLeft();
/// Forgets what is left of the script and stops telling of draws.
void unscript();

/// Shuffles with a generator of its own, seeded here, so that it takes none of the game's draws and a seed
/// always lays the items out alike: for i from 1 on, entry i swaps with one drawn uniformly from 0 to i.
template <typename T>
void shuffleSeeded(std::vector<T>& items, uint32_t seed) {
    std::mt19937 source(seed);
    for (int i = 1; i < static_cast<int>(items.size()); ++i)
        std::swap(items[i], items[std::uniform_int_distribution<int>(0, i)(source)]);
}

} // namespace GameRandom
