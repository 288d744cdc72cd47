#pragma once

#include <cstdint>
#include <deque>

namespace drive {

/// Takes the network's timing out of a run: while a pacer lives, each reply is delivered a fixed number of frames after
/// its request, however long the real transfer takes. Make it before the first request.
class ReplyPacer {
public:
    /// A delay below one frame counts as one: no reply comes in the frame of its request.
    explicit ReplyPacer(int delayFrames);
    ~ReplyPacer();
    ReplyPacer(const ReplyPacer&) = delete;
    ReplyPacer& operator=(const ReplyPacer&) = delete;

    /// Delivers the replies that are due. Call it at the start of each frame, before moving the clock: it returns with
    /// no transfer running, so a server that shares the clock never reads it while it moves.
    void beginFrame();

private:
    const int delayFrames_;
    std::int64_t frame_ = 0;
    std::deque<std::int64_t> dueFrames_;  ///< One for each undelivered request, oldest first.
};

}  // namespace drive
