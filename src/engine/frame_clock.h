#pragma once

#include <chrono>

namespace engine {

/// Paces frames on an even beat. It counts whole beats, so a frame that comes a little late still reports exactly one
/// interval, and what moves a fixed way each frame never stutters.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// Time lost beyond this (a suspended machine, a debugger) is not made up for.
    static constexpr int kMaxBeatsPerFrame = 30;

    /// Makes the next frame due at once, forgetting the time that has passed.
    void restart(Clock::time_point now) { nextBeat_ = now; }
    Clock::time_point nextBeat() const { return nextBeat_; }

    /// The beats that have come due by now, at least one, which the frame about to be made stands for.
    int takeBeats(Clock::time_point now, float intervalSeconds);

private:
    Clock::time_point nextBeat_;
};

}  // namespace engine
