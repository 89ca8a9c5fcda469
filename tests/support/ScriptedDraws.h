#pragma once

#include "state/GameRandom.h"

#include <initializer_list>
#include <vector>

/// Plays back the given draws through GameRandom for as long as it lives, then goes back to the generator.
/// Give raw draws (0 to 2^31 - 1), or fractions through `GameRandom::drawOf(u)`:
///
///     ScriptedDraws draws{GameRandom::drawOf(0.0295), 300};
///     ...
///     EXPECT_EQ(draws.left(), 0);
///
/// A StepRecorder alive at the same time notes each draw taken ("draw 63350768"), and "unscripted" on those
/// taken after the script ran out.
class ScriptedDraws {
public:
    ScriptedDraws(std::initializer_list<int> draws) { GameRandom::script(std::vector<int>(draws)); }
    explicit ScriptedDraws(std::vector<int> draws) { GameRandom::script(std::move(draws)); }
    /// Fractions u in [0, 1), each turned into the smallest draw that reaches it.
    static ScriptedDraws units(std::initializer_list<double> fractions) {
        std::vector<int> draws;
        for (const double u : fractions)
            draws.push_back(GameRandom::drawOf(u));
        return ScriptedDraws(std::move(draws));
    }
    ~ScriptedDraws() { GameRandom::unscript(); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    /// Scripted draws not yet taken.
    int left() const { return GameRandom::scriptedLeft(); }
};
