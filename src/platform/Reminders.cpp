#include "platform/Reminders.h"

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
    while (!wake.wait_for(lock, stop, watchInterval, [&] { return stop.stop_requested(); })) NotifyDue();
}

// With the mutex held.
void Reminders::NotifyDue() {
    std::erase_if(scheduled, [&](const Reminder& reminder) {
        if (reminder.unixTicks > clock.UnixTicks()) return false;
        if (!device.Notify(reminder.title, reminder.text)) toasts.push_back(reminder.text);
        return true;
    });
}

void Reminders::ShowToasts() {
    std::unique_lock lock(mutex);
    if (!watcher.joinable()) NotifyDue();
    const std::vector<std::string> due = std::exchange(toasts, {});
    lock.unlock();
    for (const std::string& text : due) device.toast.Emit(text);
}

}  // namespace platform
