#pragma once

#include <functional>

#include "engine/time/Task.h"

namespace engine {

// Timers run on unscaled time, fire at most once a frame and never inside the call that made them.
using Timer = TaskHandle;

// With 0 seconds: at the next timer pass.
Timer After(const Owner* owner, float seconds, std::function<void()> action);
// `times` 0 repeats until stopped. With 0 seconds: every frame.
Timer Every(const Owner* owner, float seconds, std::function<void()> action, int times = 0);

}  // namespace engine
