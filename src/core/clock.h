#pragma once

#include <sys/time.h>

#include <cstdint>

// The device's wall clock: the one door by which real time enters. Any thread may call these.
// The game's own "now" is the server clock, DateTime().
namespace vell_util {

/// Stops the clock at that many microseconds since 1970 UTC, until it is held elsewhere or released.
/// While it is held the local zone is UTC, so a driven run is the same on every machine.
void holdClockAt(std::int64_t microseconds);
/// Follows the system's time again.
void releaseClock();

/// Since 1970-01-01T00:00:00 UTC.
std::int64_t getCurrentMicrosecond();
std::int64_t getCurrentMillisecond();
/// The same in the system's form. Answers 0.
int getTime(timeval* time);

/// Whole seconds since 1970-01-01T00:00:00 as a clock on the local wall reads them.
std::int64_t getLocalSecond();

}  // namespace vell_util
