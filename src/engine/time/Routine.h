#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/time/Task.h"

namespace engine {

// What a routine can wait for, besides another routine.
struct NextFrame {};
struct EndOfFrame {};  // after the frame is drawn; it comes when nothing is drawn too
struct Seconds {
    float scaled;
};
struct Until {
    template <class Condition>
    explicit Until(Condition test) : condition(test) {
        // g++ 12 destroys the captures of a lambda in a co_await expression twice.
        static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the routine's locals last");
    }

    std::function<bool()> condition;  // asked at once, then once a frame
};

class RoutineTask;

// A function that runs across frames. It does nothing until it is started or awaited:
//
//     engine::Routine Loader::Run() {
//         co_await engine::NextFrame{};
//         co_await LoadTables();
//     }
//     engine::StartRoutine(this, Run());
//
// Take parameters by value, and do not make a capturing lambda a routine: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        bool over;
        bool await_ready() const { return over; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };
    struct Call {
        Frame callee;
        bool await_ready() const { return false; }
        void await_suspend(Frame caller) const;
        void await_resume() const;
    };
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Pause await_transform(NextFrame);
        Pause await_transform(EndOfFrame);
        Pause await_transform(Seconds wait);
        Pause await_transform(const Until& wait);
        Call await_transform(const Routine& nested) { return {nested.frame}; }

        RoutineTask* task = nullptr;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend RoutineTask;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Runs the routine up to its first wait before returning. An exception that escapes it is logged and ends it.
TaskHandle StartRoutine(const Owner* owner, Routine routine);
void StopRoutines(const Owner* owner);

// For the frame driver.
void ResumeRoutinesAtEndOfFrame();

}  // namespace engine
