#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Owner.h"

namespace engine {
class WallClock;
}

namespace platform {

class Device;

struct Reminder {
    int64_t unixTicks = 0;
    std::string title, text;
};

// Shows each planned reminder when its time comes: by the desktop's notifier, or else as a toast. A minimised game runs
// no frames, so a thread of its own keeps watch.
class Reminders : public engine::Owner {
public:
    static Reminders& I();
    Reminders();

    void Schedule(Reminder reminder);
    void CancelAll();
    std::vector<Reminder> Scheduled() const;

private:
    void Watch(std::stop_token stop);
    void NotifyDue(std::unique_lock<std::mutex>& lock);
    void ShowToasts();

    Device& device;
    const engine::WallClock& clock;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Reminder> scheduled;
    std::vector<std::string> toasts;
    std::jthread watcher;
};

}  // namespace platform
