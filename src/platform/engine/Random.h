#pragma once

#include <cstdint>

/// The seed from which every generator of this run starts. Unless one is set, each run has its own.
uint32_t runSeed();
void setRunSeed(uint32_t seed);
