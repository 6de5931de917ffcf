#include "platform/Reminders.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/base/Global.h"
#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"
#include "platform/Device.h"

namespace platform {

namespace {

// The watcher sleeps until the next reminder's time, but never longer than this, since the clock may be set and the
// machine may sleep.
constexpr int64_t longestSleepTicks = 15 * engine::WallClock::ticksPerSecond;

}  // namespace

Reminders& Reminders::I() { return engine::Global<Reminders>(); }

Reminders::Reminders() : device(Device::I()), clock(engine::WallClock::I()) {
    engine::Frame::I().update.Connect(this, &Reminders::ShowToasts);
    if (!clock.IsSimulated()) watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

void Reminders::Schedule(Reminder reminder) {
    const std::lock_guard lock(mutex);
    scheduled.push_back(std::move(reminder));
    replanned = true;
    wake.notify_one();
}

void Reminders::CancelAll() {
    const std::lock_guard lock(mutex);
    const int64_t now = clock.UnixTicks();
    std::erase_if(scheduled, [&](const Reminder& reminder) { return reminder.unixTicks > now; });
    replanned = true;
    wake.notify_one();
}

std::vector<Reminder> Reminders::Scheduled() const {
    const std::lock_guard lock(mutex);
    return scheduled;
}

void Reminders::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const std::chrono::nanoseconds sleep(Look(lock) * (1'000'000'000 / engine::WallClock::ticksPerSecond));
        wake.wait_for(lock, stop, sleep, [&] { return replanned; });
    }
}

// Shows what is due, and answers how many ticks the watcher may sleep before the next reminder's time.
int64_t Reminders::Look(std::unique_lock<std::mutex>& lock) {
    NotifyDue(lock);
    replanned = false;
    const int64_t now = clock.UnixTicks();
    int64_t ticks = longestSleepTicks;
    for (const Reminder& reminder : scheduled) ticks = std::min(ticks, reminder.unixTicks - now);
    return std::max<int64_t>(ticks, 0);
}

// The notifier is slow and every frame needs the lock, so it is let go meanwhile.
void Reminders::NotifyDue(std::unique_lock<std::mutex>& lock) {
    const auto isDue = [&](const Reminder& reminder) { return reminder.unixTicks <= clock.UnixTicks(); };
    for (auto next = scheduled.end(); (next = std::ranges::find_if(scheduled, isDue)) != scheduled.end();) {
        const Reminder due = std::move(*next);
        scheduled.erase(next);
        lock.unlock();
        const bool shown = device.Notify(due.title, due.text);
        lock.lock();
        if (!shown) toasts.push_back(due.text);
    }
}

// On a simulated clock the frames stand in for the watcher: they look when it would have woken.
void Reminders::ShowToasts() {
    std::unique_lock lock(mutex);
    if (!watcher.joinable()) {
        const int64_t now = clock.UnixTicks();
        // A clock set back leaves the wake further ahead than the watcher ever sleeps.
        if (replanned || now >= simulatedWake || simulatedWake - now > longestSleepTicks)
            simulatedWake = now + Look(lock);
    }
    const std::vector<std::string> due = std::exchange(toasts, {});
    lock.unlock();
    for (const std::string& text : due) device.toast.Emit(text);
}

}  // namespace platform
