#include "engine/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/event_scope.h"

namespace engine {
namespace {

std::mutex queueLock;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueLock);
    return std::exchange(queue, {});
}

}  // namespace

void runOnMainThread(std::function<void()> function) {
    const std::lock_guard lock(queueLock);
    queue.push_back(std::move(function));
}

void runMainThreadQueue() {
    // One piece of work, whoever runs the queue: within a frame it joins the frame's, and without one it is its own.
    const EventScope queued;
    for (const auto& function : takeQueue()) function();
}

void clearMainThreadQueue() {
    takeQueue();
}

}  // namespace engine
