#include "state/GameRandom.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace GameRandom {
namespace {

constexpr float kDrawCount = 2147483648.0f;

std::mt19937& generator() {
    static std::mt19937 instance(runSeed());
    return instance;
}

} // namespace

void seed(uint32_t value) {
    generator().seed(value);
}

int next() {
    return static_cast<int>(generator()() >> 1);
}

float toUnit(int draw) {
    return std::min(static_cast<float>(draw) / kDrawCount, std::nextafter(1.0f, 0.0f));
}

float unit() {
    return toUnit(next());
}

float percent() {
    return unit() * 100;
}

int below(int count) {
    return count > 0 ? static_cast<int>(int64_t{next()} * count >> 31) : 0;
}

int between(int low, int high) {
    return low + below(high - low + 1);
}

} // namespace GameRandom
