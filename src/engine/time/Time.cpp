/*
 * Moves the frame clock on: the clamped step feeds the smoothed one and both running totals.
 */
#include "engine/time/Time.h"

#include "engine/base/Global.h"
#include "engine/math/Geometry.h"

namespace engine {

Time& Time::I() { return Global<Time>(); }

void Time::Advance(float seconds) {
    unscaledDelta = std::clamp(seconds, 0.f, MaxDelta);
    // The first frame seeds the average; after that a new step weighs a fifth, so 0.1 followed by
    // 0.2 gives 0.12.
    smoothDelta = frameCount == 0 ? unscaledDelta : Lerp(smoothDelta, unscaledDelta, 0.2f);
    now += Delta();
    unscaledNow += unscaledDelta;
    ++frameCount;
}

}  // namespace engine
