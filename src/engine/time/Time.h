#pragma once

#include <cstdint>

namespace engine {

// The frame clock, in seconds. It stands still while the application is paused; the calendar is WallClock's.
class Time {
public:
    static Time& I();

    float Delta() const { return unscaledDelta * scale; }
    float UnscaledDelta() const { return unscaledDelta; }
    // Delta() averaged over the last few frames, for motion that must not jitter.
    float SmoothDelta() const { return smoothDelta * scale; }

    double Now() const { return now; }
    double UnscaledNow() const { return unscaledNow; }
    int64_t FrameCount() const { return frameCount; }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    // Begins a frame. A long stall counts as MaxDelta, so that nothing leaps.
    void Advance(float seconds);
    static constexpr float MaxDelta = 1.f / 3;

private:
    float unscaledDelta = 0;
    float smoothDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    int64_t frameCount = 0;
};

}  // namespace engine
