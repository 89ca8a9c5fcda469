/*
 * Chance comes as whole draws of 31 bits, which unit(), percent(), below() and between() scale;
 * they all take their draws through next(). The order of calls therefore decides what a seed
 * yields. A test script replaces the draws at that one point and leaves the scaling as it is.
 */
#include "state/GameRandom.h"

#include "platform/engine/Random.h"
#include "state/StateObserver.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace GameRandom {
namespace {

constexpr float kDrawCount = 2147483648.0f;

std::mt19937& generator() {
    static std::mt19937 instance(runSeed());
    return instance;
}

struct Script {
    bool active = false;
    std::deque<int> draws;
};

Script& scripted() {
    static Script instance;
    return instance;
}

} // namespace

void seed(uint32_t value) {
    generator().seed(value);
}

int next() {
    Script& script = scripted();
    if (!script.active) return static_cast<int>(generator()() >> 1);
    // A script that has run out stays active: draws then come from the generator but are still
    // reported, until unscript().
    const bool fromScript = !script.draws.empty();
    int draw = 0;
    if (fromScript) {
        draw = script.draws.front();
        script.draws.pop_front();
    } else {
        draw = static_cast<int>(generator()() >> 1);
    }
    if (StateObserver* observer = StateObserver::current()) observer->drawTaken(draw, fromScript);
    return draw;
}

void script(std::vector<int> draws) {
    Script& script = scripted();
    script.active = true;
    script.draws.assign(draws.begin(), draws.end());
}

int drawOf(double u) {
    const double scaled = std::ceil(std::clamp(u, 0.0, 1.0) * 2147483648.0);
    int draw = static_cast<int>(std::min(scaled, 2147483647.0));
    // Float rounding can leave toUnit() just below u, so the draw steps up. The limit ends the
    // loop for u = 1, which no draw reaches.
    while (draw < 2147483647 && toUnit(draw) < u)
        ++draw;
    return draw;
}

int scriptedLeft() {
    return static_cast<int>(scripted().draws.size());
}

void unscript() {
    scripted() = Script{};
}

float toUnit(int draw) {
    // Draw 2147483647 rounds to 2^31 as a float and would divide to exactly 1.
    return std::min(static_cast<float>(draw) / kDrawCount, std::nextafter(1.0f, 0.0f));
}

float unit() {
    return toUnit(next());
}

float percent() {
    return unit() * 100;
}

int below(int count) {
    // With count 3, draw 1073741824 gives 0.5, then 1.5, then 1. A count of 0 or less takes no
    // draw.
    return count > 0 ? std::min(static_cast<int>(unit() * static_cast<float>(count)), count - 1) : 0;
}

int between(int low, int high) {
    return low + below(high - low + 1);
}

} // namespace GameRandom
