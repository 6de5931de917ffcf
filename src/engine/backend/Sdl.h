#pragma once

#include <SDL.h>

#include <string>

#include "engine/Handle.h"
#include "engine/draw/Bitmap.h"

namespace engine {

using SdlSurface = Handle<SDL_Surface*, SDL_FreeSurface>;

// Shares the bitmap's pixels, for reading only.
SdlSurface SurfaceOver(const Bitmap& bitmap);

// Keeps a part of SDL running.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags(flags), running(SDL_InitSubSystem(flags) == 0) {}
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        if (running) SDL_QuitSubSystem(flags);
    }

    bool Running() const { return running; }

private:
    Uint32 flags;
    bool running;
};

// A window with a current OpenGL ES 3 context. Throws std::runtime_error when there can be none.
class GlWindow {
public:
    GlWindow(const std::string& title, Uint32 flags);

    SDL_Window* Get() const { return window.get(); }

private:
    SdlSubsystem video{SDL_INIT_VIDEO};
    Handle<SDL_Window*, SDL_DestroyWindow> window;
    Handle<SDL_GLContext, SDL_GL_DeleteContext> context;
};

}  // namespace engine
