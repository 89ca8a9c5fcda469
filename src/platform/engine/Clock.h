#pragma once

#include <cstdint>
#include <ctime>

/// The device's wall clock: the only source of the date and time. Any thread may read it.
namespace Clock {

/// Milliseconds since 1970, UTC.
int64_t nowMs();

/// The calendar date and time of an instant in the device's time zone.
std::tm localTime(int64_t ms);

/// Seconds that local time is ahead of UTC now.
int utcOffsetSeconds();

/// Stops following the real clock: from now on the time is what was last set here.
void setVirtual(int64_t ms);

/// The processor time that the calling thread has used, in milliseconds: what a busy machine disturbs less
/// than the clock.
double threadMs();

} // namespace Clock
