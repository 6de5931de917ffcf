#include "engine/time/Task.h"

#include <algorithm>

#include "engine/base/Global.h"

namespace engine {

Task::Task(const Owner* owner) : owner(owner), lease(owner->Activity()) {}

bool Task::Running() const { return !stopped && lease.Valid(); }

void TaskList::Advance() {
    ForEach([](Task& task) { task.Advance(); });

    // Freed only once the list is whole again: what a task holds may start or stop others as it is destroyed.
    std::vector<std::shared_ptr<Task>> finished;
    for (auto& task : tasks) {
        if (!task->Running()) finished.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

void TaskList::Stop(const Owner* owner) {
    for (const auto& task : tasks) {
        if (task->BelongsTo(owner)) task->Stop();
    }
}

void TaskList::SetPaused(const Owner* owner, bool paused) {
    for (const auto& task : tasks) {
        if (task->BelongsTo(owner)) task->paused = paused;
    }
}

Scheduler& Scheduler::I() { return Global<Scheduler>(); }

bool TaskHandle::Running() const {
    const auto locked = task.lock();
    return locked && locked->Running();
}

void TaskHandle::Stop() {
    if (const auto locked = task.lock()) locked->Stop();
}

}  // namespace engine
