#pragma once

#include <memory>
#include <vector>

#include "engine/base/Owner.h"

namespace engine {

// Waits are over this much early, or sixty frames of a sixtieth could fall short of a second.
constexpr float TimeTolerance = 1e-4f;

// Something that runs across frames for an owner and ends with it: a timer, a tween or a routine.
class Task {
public:
    explicit Task(const Owner* owner);
    virtual ~Task() = default;

    virtual void Advance() = 0;

    bool Running() const;
    void Stop() { stopped = true; }
    bool BelongsTo(const Owner* candidate) const { return owner == candidate; }

    bool paused = false;

private:
    const Owner* owner;
    Lease lease;
    bool stopped = false;
};

// Tasks of one kind, advanced in the order in which they began. One added during a pass waits for the next.
class TaskList {
public:
    void Add(std::shared_ptr<Task> task) { tasks.push_back(std::move(task)); }
    void Advance();
    template <class Visit>
    void ForEach(Visit visit) {
        for (size_t i = 0, count = tasks.size(); i < count; ++i) {
            if (tasks[i]->Running() && !tasks[i]->paused) visit(*tasks[i]);
        }
    }

    void Stop(const Owner* owner);
    void SetPaused(const Owner* owner, bool paused);
    size_t Size() const { return tasks.size(); }

private:
    std::vector<std::shared_ptr<Task>> tasks;
};

// Everything that waits for a later frame.
struct Scheduler {
    static Scheduler& I();

    TaskList timers, tweens, routines;
};

// Refers to a task without keeping it alive. Dropping the handle does not stop the task; an empty handle does nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(const std::shared_ptr<Task>& task) : task(task) {}

    bool Running() const;
    void Stop();

protected:
    std::weak_ptr<Task> task;
};

}  // namespace engine
