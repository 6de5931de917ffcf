#include "platform/ProcessorWait.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Keeps the calling thread on one processor while it lives, and lets it go where it likes again after.
class OnOneProcessor {
public:
    explicit OnOneProcessor(int processor) {
        sched_getaffinity(0, sizeof(before), &before);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(processor, &one);
        sched_setaffinity(0, sizeof(one), &one);
    }
    ~OnOneProcessor() { sched_setaffinity(0, sizeof(before), &before); }

private:
    cpu_set_t before;
};

int FirstProcessorAllowed() {
    cpu_set_t allowed;
    sched_getaffinity(0, sizeof(allowed), &allowed);
    for (int processor = 0; processor < CPU_SETSIZE; ++processor) {
        if (CPU_ISSET(processor, &allowed)) return processor;
    }
    return 0;
}

void Spin(std::chrono::steady_clock::duration lasting) {
    for (const auto end = std::chrono::steady_clock::now() + lasting; std::chrono::steady_clock::now() < end;) {
    }
}

}  // namespace

// Three threads that never rest share the test's processor. Sleeping, it waits for nobody; working, it waits about
// three quarters of the time, and more if the machine is busy besides.
TEST(ProcessorWait, CountsTheTimeThatOthersHeldTheProcessorAndNothingElse) {
    if (!std::filesystem::exists("/proc/thread-self/schedstat")) GTEST_SKIP() << "the system keeps no such account";
    const int processor = FirstProcessorAllowed();
    const OnOneProcessor pinned(processor);
    const platform::ProcessorWait waited;
    ASSERT_GE(waited.Seconds(), 0.0);

    std::atomic<bool> busy = true;
    std::vector<std::jthread> others;
    for (int i = 0; i < 3; ++i) {
        others.emplace_back([&] {
            const OnOneProcessor alike(processor);
            while (busy) {
            }
        });
    }
    std::this_thread::sleep_for(50ms);

    const double beforeSleep = waited.Seconds();
    std::this_thread::sleep_for(300ms);
    const double whileAsleep = waited.Seconds() - beforeSleep;

    const auto started = std::chrono::steady_clock::now();
    const double beforeWork = waited.Seconds();
    Spin(300ms);
    const double whileWorking = waited.Seconds() - beforeWork;
    const std::chrono::duration<double> working = std::chrono::steady_clock::now() - started;
    busy = false;

    EXPECT_LT(whileAsleep, 0.15);
    EXPECT_GT(whileWorking, 0.15);
    EXPECT_LT(whileWorking, working.count());
}
