/*
 * Tells the time from the system clock or, once setVirtual has been called, from the value last
 * set there.
 */
#include "platform/engine/Clock.h"

#include <atomic>
#include <chrono>

namespace {

// Setting this very value as the virtual time brings the real clock back.
constexpr int64_t kRealTime = -1;
std::atomic<int64_t> g_virtualMs = kRealTime;

} // namespace

int64_t Clock::nowMs() {
    using namespace std::chrono;
    // Read once, so the test and the result agree even if another thread sets the time in between.
    if (const int64_t ms = g_virtualMs; ms != kRealTime) return ms;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime(int64_t ms) {
    const std::time_t seconds = ms / 1000;
    std::tm time{};
    localtime_r(&seconds, &time);
    return time;
}

int Clock::utcOffsetSeconds() {
    return static_cast<int>(localTime(nowMs()).tm_gmtoff);
}

void Clock::setVirtual(int64_t ms) {
    g_virtualMs = ms;
}

double Clock::threadMs() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}
