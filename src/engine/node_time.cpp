/*
 * Gives a node its behaviour over time by wrapping everything in `Task` objects for the director's
 * scheduler. All of a node's actions share one task, which `stepActions` serves; the update and
 * each keyed call have their own. `tasks_` holds at most one task per key. Withdrawing a task
 * clears its `owner` before dropping it, and that is the only notice given to the scheduler here.
 */
#include <algorithm>
#include <limits>

#include "engine/director.h"
#include "engine/node.h"

// Actions, the update and keyed calls are all tasks of the scheduler, told apart by their keys and priorities.

namespace engine {
namespace {

// These keys share one namespace with the keys given to `schedule`, so a caller using the same
// text would replace the node's own task.
constexpr char kActionsKey[] = "<actions>";
constexpr char kUpdateKey[] = "<update>";
constexpr int kActionsPriority = std::numeric_limits<int>::min();
constexpr int kKeyedCallPriority = std::numeric_limits<int>::max();

}  // namespace

struct Node::RunningAction {
    Action action;
    Action::Run run;
    double elapsedSeconds = 0;
    bool over = false;

    void step(Node& node, float dt) {
        // The action starts at its first step, not in `runAction`, so it meets the node as it is
        // by then.
        if (!run) run = action.start(node);
        // The cap makes the last call land exactly on the end, which is why the equality test
        // below is reliable. An action of 1 second stepped by 0.4 runs at 0.4, 0.8 and 1. One of
        // zero length runs once and is over.
        elapsedSeconds = std::min(elapsedSeconds + dt, action.seconds);
        run(elapsedSeconds);
        if (elapsedSeconds == action.seconds) over = true;
    }
};

void Node::runAction(Action action) {
    if (!action.start) return;
    // The shared task is added only with the first action; a second one would step the whole list
    // twice a frame.
    if (actions_.empty()) addTask(kActionsKey, kActionsPriority, [this](float dt) { stepActions(dt); });
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
}

void Node::stopAllActions() {
    // Clearing the list is not enough: `stepActions` may be walking its copy right now, and the
    // flag is what makes it pass over the stopped ones.
    for (const auto& running : actions_) running->over = true;
    actions_.clear();
    unschedule(kActionsKey);
}

int Node::getRunningActionCount() const {
    return static_cast<int>(actions_.size());
}

void Node::stepActions(float dt) {
    // A copy, because an action may start or stop others.
    for (const auto& running : std::vector(actions_)) {
        // Actions added during this loop are not in the copy and take their first step in the next
        // call.
        if (!running->over) running->step(*this, dt);
    }
    std::erase_if(actions_, [](const auto& running) { return running->over; });
    if (actions_.empty()) unschedule(kActionsKey);
}

// Calling this again replaces the earlier task, so it also serves to change the priority.
void Node::scheduleUpdate(int priority) {
    addTask(kUpdateKey, priority, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(std::string key, std::function<void(float)> function) {
    addTask(std::move(key), kKeyedCallPriority, std::move(function));
}

void Node::addTask(std::string key, int priority, std::function<void(float)> function) {
    // Dropping the old holder of the key first keeps keys unique, which lets `unschedule` stop at
    // the first match.
    unschedule(key);
    tasks_.push_back(std::make_shared<Task>(Task{this, std::move(function), priority, std::move(key)}));
    director().scheduler().add(tasks_.back());
}

void Node::unschedule(std::string_view key) {
    const auto task = std::ranges::find(tasks_, key, &Task::key);
    if (task == tasks_.end()) return;
    (*task)->owner = nullptr;
    tasks_.erase(task);
}

bool Node::isScheduled(std::string_view key) const {
    return std::ranges::find(tasks_, key, &Task::key) != tasks_.end();
}

void Node::stopEverything() {
    stopAllActions();
    for (const auto& task : tasks_) task->owner = nullptr;
    tasks_.clear();
}

}  // namespace engine
