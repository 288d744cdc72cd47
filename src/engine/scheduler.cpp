#include "engine/scheduler.h"

#include <algorithm>

#include "engine/node.h"

namespace engine {

void Scheduler::add(std::shared_ptr<Task> task) {
    newTasks_.push_back(std::move(task));
}

void Scheduler::tick(float dt) {
    admitNewTasks();
    bool anyCancelled = false;
    for (const auto& task : tasks_) {
        if (task->owner && task->owner->isRunning() && !task->owner->isPaused()) task->function(dt);
        anyCancelled |= !task->owner;
    }
    if (anyCancelled) std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

void Scheduler::admitNewTasks() {
    if (newTasks_.empty()) return;
    std::ranges::stable_sort(newTasks_, {}, &Task::priority);
    const auto firstNew =
        tasks_.insert(tasks_.end(), std::move_iterator(newTasks_.begin()), std::move_iterator(newTasks_.end()));
    std::ranges::inplace_merge(tasks_, firstNew, {}, &Task::priority);
    newTasks_.clear();
}

}  // namespace engine
