/*
 * Counts due beats and moves the next one on by whole intervals.
 */
#include "engine/frame_clock.h"

#include <algorithm>

namespace engine {

int FrameClock::takeBeats(Clock::time_point now, float intervalSeconds) {
    const auto interval = std::chrono::round<Clock::duration>(std::chrono::duration<float>(intervalSeconds));
    // With 10 ms beats, 25 ms late gives 3.
    const Clock::rep beats = 1 + std::max<Clock::rep>((now - nextBeat_) / interval, 0);
    nextBeat_ += beats * interval;
    return static_cast<int>(std::min<Clock::rep>(beats, kMaxBeatsPerFrame));
}

}  // namespace engine
