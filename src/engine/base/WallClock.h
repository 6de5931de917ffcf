#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

// The time of day: the system's, until a test or a playtest puts a simulated one in its place. The game's own server
// reads it from threads of its own while the game moves it.
class WallClock {
public:
    static constexpr int64_t ticksPerSecond = 10'000'000;

    static WallClock& I();

    // 100 ns ticks since 1970, UTC.
    int64_t UnixTicks() const;

    // Local time less UTC at that moment.
    int UtcOffsetSecondsAt(int64_t unixTicks) const;

    // From here on the clock moves only when it is told to.
    void Simulate(int64_t unixTicks, int utcOffsetSeconds = 0);
    bool IsSimulated() const { return simulated; }

    // Moves a simulated clock, in either direction.
    void Advance(double seconds);

private:
    std::atomic<bool> simulated = false;
    std::atomic<int64_t> simulatedTicks = 0;
    std::atomic<int> simulatedOffset = 0;
};

}  // namespace engine
