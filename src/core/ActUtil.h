#pragma once

#include "engine/time/Timer.h"

#include <functional>

namespace gui {
class Widget;
}

// Shortcuts for the interface's tweens and timers. Without a target nothing happens and nothing is called back.
class ActUtil {
public:
    using Callback = std::function<void()>;

    static void ScaleTo(gui::Widget* target, float from, float to, float duration, Callback callback = {});
    static void ScaleTo(gui::Widget* target, float from_x, float from_y, float to_x, float to_y, float duration,
                        Callback callback = {});
    static void FadeTo(gui::Widget* target, float from, float to, float duration, Callback callback = {});

    // Calls back once after `delay` seconds, whatever the speed of the battle, unless the owner has gone by then.
    static engine::Timer Delay(const engine::Owner* owner, float delay, Callback callback);
};
