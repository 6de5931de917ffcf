/*
 * Resumes coroutines across frames. A wait is stored in the one task that a chain of nested
 * routines shares, and control returns to Run. The list's Advance, or ResumeRoutinesAtEndOfFrame
 * for end-of-frame waits, later calls Run again, which resumes the innermost routine.
 */
#include "engine/time/Routine.h"

#include "engine/base/Log.h"
#include "engine/time/Time.h"

namespace engine {

// A started routine with the chain of routines that it is awaiting, innermost last.
class RoutineTask : public Task {
public:
    RoutineTask(const Owner* owner, Routine started) : Task(owner), routine(std::move(started)) { Call(routine.frame); }

    void Call(Routine::Frame callee) {
        callee.promise().task = this;
        calls.push_back(callee);
    }

    Routine::Pause WaitFor(std::function<bool()> condition) {
        ready = std::move(condition);
        sleptInFrame = Time::I().FrameCount();
        return {false};
    }

    Routine::Pause WaitForEndOfFrame() {
        awaitsEndOfFrame = true;
        return {false};
    }

    void Advance() override {
        // The flag is tested first: before any WaitFor, `ready` is empty and calling it would
        // throw.
        if (!awaitsEndOfFrame && Time::I().FrameCount() > sleptInFrame && ready()) Run();
    }

    void ReachEndOfFrame() {
        // Cleared before Run, or a new wait for the end of the frame would be erased.
        if (std::exchange(awaitsEndOfFrame, false)) Run();
    }

    // Up to the next wait, going into nested routines and out of them without losing a frame.
    void Run() {
        while (Running()) {
            const Routine::Frame current = calls.back();
            current.resume();
            // When A awaits B, calls is {A, B}; B's end leaves {A}, which the loop resumes at
            // once.
            if (current.done()) {
                calls.pop_back();
                if (calls.empty()) Finish();
            } else if (calls.back() == current) {
                return;
            }
        }
    }

private:
    void Finish() {
        Stop();
        try {
            if (const auto failure = routine.frame.promise().failure) std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            LogError("a routine failed: {}", error.what());
        }
    }

    Routine routine;
    std::vector<Routine::Frame> calls;
    std::function<bool()> ready;
    int64_t sleptInFrame = 0;
    bool awaitsEndOfFrame = false;
};

void Routine::Call::await_suspend(Frame caller) const { caller.promise().task->Call(callee); }

void Routine::Call::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

Routine::Pause Routine::promise_type::await_transform(NextFrame) {
    return task->WaitFor([] { return true; });
}

Routine::Pause Routine::promise_type::await_transform(EndOfFrame) { return task->WaitForEndOfFrame(); }

Routine::Pause Routine::promise_type::await_transform(Seconds wait) {
    // Seconds{0.5} begun at 2 is due at about 2.4999. Even Seconds{0} waits for the next frame,
    // through sleptInFrame.
    return task->WaitFor([due = Time::I().Now() + wait.scaled - TimeTolerance] { return Time::I().Now() >= due; });
}

Routine::Pause Routine::promise_type::await_transform(const Until& wait) {
    return wait.condition() ? Pause{true} : task->WaitFor(wait.condition);
}

TaskHandle StartRoutine(const Owner* owner, Routine routine) {
    const auto task = std::make_shared<RoutineTask>(owner, std::move(routine));
    // Listed before it runs, so that StopRoutines finds it even when called from its first
    // stretch.
    Scheduler::I().routines.Add(task);
    task->Run();
    return TaskHandle(task);
}

// Only marks them, so a routine that stops itself still runs on to its next suspension; the list's
// Advance drops them.
void StopRoutines(const Owner* owner) { Scheduler::I().routines.Stop(owner); }

void ResumeRoutinesAtEndOfFrame() {
    // A paused routine is skipped with its flag kept, and resumes at a later frame's end.
    Scheduler::I().routines.ForEach([](Task& task) { static_cast<RoutineTask&>(task).ReachEndOfFrame(); });
}

}  // namespace engine
