/*
 * Answers from the system clock until Simulate is called, and from the stored values afterwards.
 */
#include "engine/base/WallClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/base/Global.h"

namespace engine {

WallClock& WallClock::I() { return Global<WallClock>(); }

int64_t WallClock::UnixTicks() const {
    if (simulated) return simulatedTicks;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, ticksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int WallClock::UtcOffsetSecondsAt(int64_t unixTicks) const {
    if (simulated) return simulatedOffset;
    const std::time_t seconds = unixTicks / ticksPerSecond;
    std::tm local{};
    // localtime_r fills the caller's own buffer, so threads can ask at once; a time it cannot
    // convert gives 0.
    return localtime_r(&seconds, &local) ? int(local.tm_gmtoff) : 0;
}

void WallClock::Simulate(int64_t unixTicks, int utcOffsetSeconds) {
    simulatedTicks = unixTicks;
    simulatedOffset = utcOffsetSeconds;
    // Set last, so that a thread which sees the flag also sees the ticks and offset stored above.
    simulated = true;
}

void WallClock::Advance(double seconds) {
    if (simulated) simulatedTicks += std::llrint(seconds * ticksPerSecond);
}

}  // namespace engine
