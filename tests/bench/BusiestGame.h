#pragma once

#include "shell/Session.h"

#include <functional>
#include <map>

namespace benchmark {
class State;
}
class GameScene;

/// The real game, on the real backend, at its busiest: 8 expeditions, 8 chefs, fever time and 500 heroes.
class BusiestGame {
public:
    using Figures = std::map<std::string, double>;

    /// Starts the game in a process of its own, in which nothing has been loaded yet, and reports what
    /// `measure` returns there as the benchmark's counters.
    static void run(benchmark::State& state, const std::function<Figures(BusiestGame&)>& measure);

    GameScene& scene() const;
    /// Does what a tireless player would: sets idle chefs to work, empties full bags, stocks the menu and
    /// starts the next fever. To be called every game second.
    void keepBusy();

private:
    explicit BusiestGame(const std::string& userDirectory);

    std::unique_ptr<Session> m_session;
};
