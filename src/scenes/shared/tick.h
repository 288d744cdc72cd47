#pragma once

// The two ways in which a screen does something once a period. `seconds` is the caller's clock. Either answers true
// when the period is over, takes it off the clock, and never fires twice in a frame.

/// The frame that fires does not count, so each round takes a frame more than the period.
inline bool tick(float& seconds, float period, float dt) {
    const bool isDue = seconds >= period;
    seconds += isDue ? -period : dt;
    return isDue;
}

/// Every frame counts, so it keeps time.
inline bool tickOnTime(float& seconds, float period, float dt) {
    seconds += dt;
    if (seconds <= period) return false;
    seconds -= period;
    return true;
}
