// The clocks of producers, the shop and the bounties.
#pragma once

#include <cstdint>
#include <string>

/// Whole seconds until a due time; 0 in its last second and ever after.
int64_t wholeSecondsLeft(int64_t dueMs, int64_t nowMs);

/// "07:05". The minutes go on past 59.
std::string minutesClock(int64_t seconds);
/// "01:07:05".
std::string hoursClock(int64_t seconds);
