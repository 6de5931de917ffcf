/*
 * Drives the device singleton through its locale, launcher and toasts, and starts real programs
 * through the static Spawn. The mail test puts a lambda in the launcher's place, so no mail
 * program runs: the lambda notes the argument list and its return value says whether the launch
 * succeeded. Requests are followed by engine::StepFrame() before the test looks at what came of
 * them.
 */
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/frame/FrameDriver.h"
#include "platform/Device.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

using platform::Device;
using testing::ElementsAre;

TEST(Device, ReadsTheLanguageOfTheLocale) {
    const std::pair<const char*, int> cases[] = {{"en_GB.UTF-8", 10}, {"es", 34},    {"vi_VN", 39},
                                                 {"nb_NO", 26},       {"de:en", 15}, {"zh", 6},
                                                 {"zh_CN.UTF-8", 40}, {"zh_TW", 41}, {"C.UTF-8", 42}};
    for (const auto& [locale, code] : cases) {
        Device::I().SetLocale(locale);
        EXPECT_EQ(Device::I().LanguageCode(), code) << locale;
    }
}

TEST(Device, MailGoesByArgumentListOffTheFrameOrElseApologises) {
    engine::WallClock::I().Simulate(0);
    engine::Owner listener;
    engine::LogCapture log;
    std::vector<std::string> toasts, launched;
    std::atomic<bool> installed = true;
    Device::I().toast.Connect(&listener, [&](const std::string& text) { toasts.push_back(text); });
    Device::I().SetLauncher([&, frameThread = std::this_thread::get_id()](const auto& arguments) {
        EXPECT_NE(std::this_thread::get_id(), frameThread);
        launched = arguments;
        return installed.load();
    });

    // The file address reaches neither the launcher nor the player: launched stays empty, and the
    // last check finds no "no browser" among the toasts.
    Device::I().OpenUrl("file:///etc/passwd", "no browser");
    engine::StepFrame();
    EXPECT_TRUE(launched.empty());
    // The second pass, whose launcher returns false, is the one that must add a toast; the first
    // succeeds silently.
    for (bool hasMailProgram : {true, false}) {
        installed = hasMailProgram;
        Device::I().SendEmail("help@example.org", "a; $(b)", "body", "/data/report", "no mail");
        engine::StepFrame();
    }
    // The subject stays one element, so no shell takes its semicolon and $(b) apart.
    EXPECT_THAT(launched, ElementsAre("xdg-email", "--utf8", "--subject", "a; $(b)", "--body", "body", "--attach",
                                      "/data/report", "mailto:help@example.org"));
    EXPECT_THAT(toasts, ElementsAre("no mail"));
}

TEST(Device, SpawnNoticesAMissingProgram) {
    EXPECT_TRUE(Device::Spawn({"true"}));
    EXPECT_FALSE(Device::Spawn({"no-such-opener"}));
}

// A browser may stay open for longer than the game; nothing of the game may wait for it.
TEST(Device, AProgramThatRunsOnLeavesNoThreadBehind) {
    const auto threads = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    const auto before = threads();
    EXPECT_TRUE(Device::Spawn({"sleep", "2"}));
    // The program sleeps for two seconds, so it is normally still running at this count.
    EXPECT_EQ(threads(), before);
}
