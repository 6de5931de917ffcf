#include "engine/time/Timer.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

namespace {

class TimerTask : public Task {
public:
    TimerTask(const Owner* owner, float interval, int times, std::function<void()> action)
        : Task(owner), interval(interval), remaining(interval), timesLeft(times), action(std::move(action)) {}

    void Advance() override {
        remaining -= Time::I().UnscaledDelta();
        if (remaining > TimeTolerance) return;
        // The overshoot is carried over to keep the rhythm, but a slow frame is not paid back in a burst.
        remaining = std::max(remaining + interval, 0.0);
        if (timesLeft > 0 && --timesLeft == 0) Stop();
        action();
    }

private:
    double interval, remaining;
    int timesLeft;
    std::function<void()> action;
};

}  // namespace

Timer Every(const Owner* owner, float seconds, std::function<void()> action, int times) {
    const auto task = std::make_shared<TimerTask>(owner, seconds, times, std::move(action));
    Scheduler::I().timers.Add(task);
    return Timer(task);
}

Timer After(const Owner* owner, float seconds, std::function<void()> action) {
    return Every(owner, seconds, std::move(action), 1);
}

}  // namespace engine
