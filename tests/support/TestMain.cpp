#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/base/Global.h"
#include "engine/base/Log.h"

namespace {

// Every test starts from a clean process, and fails if it logs an error that no LogCapture expected.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { errorsBefore = engine::LoggedErrors(); }

    void OnTestEnd(const testing::TestInfo&) override {
        engine::ResetGlobals();
        EXPECT_EQ(engine::LoggedErrors(), errorsBefore) << "the test logged an error";
    }

    int errorsBefore = 0;
};

// The ids of the process's threads, as the kernel lists them.
std::set<std::string> Threads() {
    std::set<std::string> ids;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
        ids.insert(task.path().filename());
    return ids;
}

// The names of the threads that started after `before` and are still there. One that outlives the tests runs on while
// the leak checker stops the process to read it, so every thread that a test starts must be gone by the end; one that
// is still on its way out of the kernel after its join is given a while, and any other is named and fails the run.
std::vector<std::string> ThreadsLeftBehind(const std::set<std::string>& before) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::vector<std::string> names;
        for (const std::string& id : Threads()) {
            if (before.contains(id)) continue;
            std::string name;
            std::getline(std::ifstream("/proc/self/task/" + id + "/comm"), name);
            names.push_back(fmt::format("{} ({})", name, id));
        }
        if (names.empty() || std::chrono::steady_clock::now() > deadline) return names;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A sanitizer's own helpers are already running here, and stay.
    const std::set<std::string> threadsBefore = Threads();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<CleanSlate>().release());
    const int status = RUN_ALL_TESTS();

    if (const auto leftBehind = ThreadsLeftBehind(threadsBefore); !leftBehind.empty()) {
        fmt::print(stderr, "threads still running at exit: {}\n", fmt::join(leftBehind, ", "));
        return EXIT_FAILURE;
    }
    return status;
}
