#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/time/Timer.h"

namespace gui {
class Widget;
}

// Holds back a move that a window makes by itself, a scroll or a new order of its rows, until the player can see it.
// Under a page, such as the reward of a task just collected, the rows would move unseen and the player would press
// where a row stood before.
class InSight {
public:
    // Plays `move` once `widget` has been shown in the window on top since an earlier frame than this one: a page asked
    // for in one frame opens in the next. A move asked for while another waits takes its place.
    void Play(gui::Widget& widget, std::function<void()> move);
    void Stop() { waiting.Stop(); }

private:
    engine::Timer waiting;
    // The number of the first frame of those, running on to this one, in which it was seen.
    std::optional<int64_t> seenSince;
};
