#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

// The X server's own word on a window. SDL's may be only what it asked for: without a window manager nobody carries
// out a request for full screen, yet SDL takes the window for as large as the screen from then on, and for as large
// still once it has asked for the way back. Elsewhere than under X there is nothing to ask, and SDL is believed.
class XServer {
public:
    explicit XServer(SDL_Window* window);
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    struct Size {
        int width = 0, height = 0;
    };
    // The window's size as it is, or nothing when there is no X server to ask.
    std::optional<Size> WindowSize() const;
    // Whether something carries out requests such as full screen. True when there is no X server to ask.
    bool HasWindowManager() const;

private:
    struct Library;
    Library* library = nullptr;
};

}  // namespace engine
