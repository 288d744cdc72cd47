#pragma once

#include <functional>

namespace engine {

/// Queues a function for the main thread, which runs the queue in order once a frame, after the scheduler.
/// Any thread may call it. A function queued by a queued function waits for the next frame.
void runOnMainThread(std::function<void()> function);

/// Runs what is queued now, as one piece of work (see EventScope). The director does so every frame; a test without
/// frames may do it by hand.
void runMainThreadQueue();

/// Drops what is queued, unrun.
void clearMainThreadQueue();

}  // namespace engine
