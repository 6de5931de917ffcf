#include "platform/Reminders.h"

#include <algorithm>
#include <utility>

#include "engine/base/Global.h"
#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"
#include "platform/Device.h"

namespace platform {

namespace {

// Short sleeps in place of one long one, since the clock may be set and the machine may sleep.
constexpr std::chrono::seconds watchInterval{15};

}  // namespace

Reminders& Reminders::I() { return engine::Global<Reminders>(); }

Reminders::Reminders() : device(Device::I()), clock(engine::WallClock::I()) {
    engine::Frame::I().update.Connect(this, &Reminders::ShowToasts);
    if (!clock.IsSimulated()) watcher = std::jthread([this](std::stop_token stop) { Watch(stop); });
}

void Reminders::Schedule(Reminder reminder) {
    const std::lock_guard lock(mutex);
    scheduled.push_back(std::move(reminder));
}

void Reminders::CancelAll() {
    const std::lock_guard lock(mutex);
    scheduled.clear();
}

std::vector<Reminder> Reminders::Scheduled() const {
    const std::lock_guard lock(mutex);
    return scheduled;
}

void Reminders::Watch(std::stop_token stop) {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, watchInterval, [&] { return stop.stop_requested(); })) NotifyDue(lock);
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

void Reminders::ShowToasts() {
    std::unique_lock lock(mutex);
    if (!watcher.joinable()) NotifyDue(lock);
    const std::vector<std::string> due = std::exchange(toasts, {});
    lock.unlock();
    for (const std::string& text : due) device.toast.Emit(text);
}

}  // namespace platform
