#pragma once

#include "engine/base/Signal.h"

namespace engine {

class DrawList;

// The moments of a frame, for whatever wants a part in it. In order:
//
//   time, input events, Application::Update, `update`, scene behaviours, routines, timers, tweens, `lateUpdate`,
//   the scene's drawing, `draw`, end-of-frame routines, `ended`, freeing of destroyed nodes.
//
// Frames that nobody sees skip the two drawing steps, so nothing that matters to play may happen in them.
struct Frame {
    static Frame& I();

    Signal<float> update;  // scaled seconds
    Signal<float> lateUpdate;
    Signal<DrawList&> draw;
    Signal<> ended;

    // The window was minimised or the machine slept; no frame runs between the two. Losing focus is neither.
    Signal<> paused;
    Signal<double> resumed;  // seconds away

    // Requests, honoured between frames.
    int targetRate = 60;  // frames a second in a real window
    bool verticalSync = true;
    bool fullScreen = false;  // the whole of the screen in place of a window; the picture keeps its shape
    bool quitRequested = false;
    bool restartRequested = false;  // ends the application, resets every global and starts it anew
};

}  // namespace engine
