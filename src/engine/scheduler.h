#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// Something that a node does every frame. Game code makes tasks through `Node`.
struct Task {
    Node* owner = nullptr;  ///< Null once the task is cancelled.
    std::function<void(float)> function;
    int priority = 0;
    std::string key;
};

/// Runs the tasks of running, unpaused nodes by rising priority, then age.
class Scheduler {
public:
    /// A task added during a tick first runs in the next one.
    void add(std::shared_ptr<Task> task);
    void tick(float dt);

private:
    void admitNewTasks();

    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> newTasks_;
};

}  // namespace engine
