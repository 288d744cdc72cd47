/*
 * Reads the system clock in microseconds, or a held value kept in one atomic that all threads
 * share. The coarser readings are divided down from that one, so holding the clock stops them all
 * together.
 */
#include "core/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <limits>

namespace vell_util {
namespace {

constexpr std::int64_t kMicrosecondsPerMillisecond = 1'000;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
// The lowest number marks a running clock, so that 0, the epoch itself, can be held.
constexpr std::int64_t kNotHeld = std::numeric_limits<std::int64_t>::min();

std::atomic<std::int64_t> heldMicroseconds = kNotHeld;

}  // namespace

void holdClockAt(std::int64_t microseconds) {
    heldMicroseconds = microseconds;
}

void releaseClock() {
    heldMicroseconds = kNotHeld;
}

std::int64_t getCurrentMicrosecond() {
    // One load serves both the test and the answer, so a release on another thread in between
    // cannot let the marker out as a time.
    if (const std::int64_t held = heldMicroseconds; held != kNotHeld) {
        return held;
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t getCurrentMillisecond() {
    return getCurrentMicrosecond() / kMicrosecondsPerMillisecond;
}

int getTime(timeval* time) {
    const std::int64_t now = getCurrentMicrosecond();
    *time = {.tv_sec = now / kMicrosecondsPerSecond, .tv_usec = now % kMicrosecondsPerSecond};
    return 0;
}

std::int64_t getLocalSecond() {
    const std::time_t now = getCurrentMicrosecond() / kMicrosecondsPerSecond;
    std::tm local{};
    if (heldMicroseconds == kNotHeld) {
        localtime_r(&now, &local);
    }
    return now + local.tm_gmtoff;
}

}  // namespace vell_util
