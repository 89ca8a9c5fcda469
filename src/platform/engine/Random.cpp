/*
 * Draws the run's seed from the random device on first use and keeps it until replaced.
 */
#include "platform/engine/Random.h"

#include <random>

namespace {

uint32_t& seed() {
    static uint32_t value = std::random_device{}();
    return value;
}

} // namespace

uint32_t runSeed() {
    return seed();
}

void setRunSeed(uint32_t value) {
    seed() = value;
}
