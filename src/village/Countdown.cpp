/*
 * Turns due times in milliseconds into whole seconds, and seconds into clock text.
 */
#include "village/Countdown.h"

#include "state/Codes.h"
#include "state/TextFormat.h"

#include <algorithm>

int64_t wholeSecondsLeft(int64_t dueMs, int64_t nowMs) {
    return std::max<int64_t>(0, (dueMs - nowMs) / kSecondMs);
}

std::string minutesClock(int64_t seconds) {
    return formatText("%02d:%02d", seconds / 60, seconds % 60);
}

// 3725 seconds are 1 hour and a rest of 125, so "01:02:05".
std::string hoursClock(int64_t seconds) {
    return formatText("%02d:%s", seconds / 3600, minutesClock(seconds % 3600));
}
