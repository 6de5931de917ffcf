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
// no frames, so a thread of its own keeps watch, asleep until the next reminder's time or a change of plan.
class Reminders : public engine::Owner {
public:
    static Reminders& I();
    Reminders();

    void Schedule(Reminder reminder);
    // Takes back every reminder still ahead. One whose time has come stays to be shown: as far as the player goes it
    // is up already, and a plan made anew just after it must not lose it.
    void CancelAll();
    std::vector<Reminder> Scheduled() const;

private:
    void Watch(std::stop_token stop);
    void NotifyDue(std::unique_lock<std::mutex>& lock);
    int64_t Look(std::unique_lock<std::mutex>& lock);
    void ShowToasts();

    Device& device;
    const engine::WallClock& clock;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::vector<Reminder> scheduled;
    bool replanned = false;     // since the watcher last looked
    int64_t simulatedWake = 0;  // when the watcher would wake, on a simulated clock
    std::vector<std::string> toasts;
    std::jthread watcher;
};

}  // namespace platform
