#include "platform/Reminders.h"

#include <gmock/gmock.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Global.h"
#include "engine/base/WallClock.h"
#include "platform/Device.h"

using platform::Reminders;
using testing::ElementsAre;
using namespace std::chrono_literals;

namespace {

// The desktop's notifier, on the system's own clock: it records what it shows, and can be held up in the middle of
// showing something, as a slow one is.
class Notifier {
public:
    Notifier() {
        platform::Device::I().SetLauncher([this](const std::vector<std::string>& arguments) {
            std::unique_lock lock(guard);
            shown.push_back(arguments.back());
            changed.notify_all();
            changed.wait(lock, [&] { return !held; });
            return true;
        });
    }
    // The watcher goes first, so that it cannot call on a notifier that is gone.
    ~Notifier() {
        Hold(false);
        engine::ResetGlobals();
    }

    // False if that many have not been shown in a generous time.
    bool AwaitShown(size_t count) {
        std::unique_lock lock(guard);
        return changed.wait_for(lock, 10s, [&] { return shown.size() >= count; });
    }

    void Hold(bool value) {
        const std::scoped_lock lock(guard);
        held = value;
        changed.notify_all();
    }

    std::vector<std::string> Shown() {
        const std::scoped_lock lock(guard);
        return shown;
    }

private:
    std::mutex guard;
    std::condition_variable changed;
    std::vector<std::string> shown;
    bool held = false;
};

int64_t SecondsFromNow(double seconds) {
    return engine::WallClock::I().UnixTicks() + static_cast<int64_t>(seconds * engine::WallClock::ticksPerSecond);
}

void SleepUntil(int64_t unixTicks) {
    while (engine::WallClock::I().UnixTicks() <= unixTicks) std::this_thread::sleep_for(10ms);
}

}  // namespace

// The watcher wakes for the reminder itself, not at a round of its own some seconds later.
TEST(Reminders, OneIsShownAsItsTimeComes) {
    Notifier notifier;
    Reminders& reminders = Reminders::I();
    // By then the watcher has nothing planned and is asleep for as long as it ever sleeps.
    std::this_thread::sleep_for(100ms);
    const int64_t due = SecondsFromNow(0.3);
    reminders.Schedule({due, "Bounty complete", "They are back"});
    ASSERT_TRUE(notifier.AwaitShown(1));
    const auto late = static_cast<double>(engine::WallClock::I().UnixTicks() - due) / engine::WallClock::ticksPerSecond;
    EXPECT_LT(late, 5) << "seconds after its time";
    EXPECT_THAT(notifier.Shown(), ElementsAre("They are back"));
    EXPECT_TRUE(reminders.Scheduled().empty());
}

// The game plans anew just after a reminder's time, while the notifier is still busy with the one before: what was due
// is shown all the same, once, and only what lay ahead is replaced.
TEST(Reminders, PlanningAnewTakesBackOnlyWhatLiesAhead) {
    Notifier notifier;
    Reminders& reminders = Reminders::I();
    notifier.Hold(true);
    const int64_t first = SecondsFromNow(0.05), second = SecondsFromNow(0.1);
    reminders.Schedule({first, "", "first"});
    reminders.Schedule({second, "", "second"});
    reminders.Schedule({SecondsFromNow(3600), "", "dropped"});
    ASSERT_TRUE(notifier.AwaitShown(1));
    SleepUntil(second);

    reminders.CancelAll();
    reminders.Schedule({SecondsFromNow(3600), "", "planned anew"});
    notifier.Hold(false);
    ASSERT_TRUE(notifier.AwaitShown(2));
    // Time enough for a second showing of either, were there to be one.
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(notifier.Shown(), ElementsAre("first", "second"));
    ASSERT_EQ(reminders.Scheduled().size(), 1u);
    EXPECT_EQ(reminders.Scheduled()[0].text, "planned anew");
}
