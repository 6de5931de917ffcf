#pragma once

#include <string>

#include "engine/frame/FrameDriver.h"

namespace engine {

struct WindowOptions {
    std::string title;
    std::string icon{};  // a picture path
};

// Runs the application in a resizable, letterboxed window, full screen when Frame::fullScreen asks, on the real clock,
// with sound if the machine has any, until the player closes it, the process is told to end, or Frame::quitRequested is
// set. Throws std::runtime_error when no window can be opened.
void RunInWindow(const WindowOptions& options, ApplicationFactory factory);

}  // namespace engine
