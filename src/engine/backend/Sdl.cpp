#include "engine/backend/Sdl.h"

#include <stdexcept>

#include "engine/math/Geometry.h"

#ifndef __has_feature
#define __has_feature(name) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || __has_feature(address_sanitizer)
// Once the graphics driver is unloaded, all that its globals held would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }

// The leak checker also reads the notes that the sanitizer takes as a thread first reaches the thread-local memory of a
// library loaded later. No library here needs them, and a note on the graphics driver's is now and then garbage (96 GB
// from address 0x1618), on which the checker dies at exit however well the run went.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {

namespace {

void Require(bool success, const std::string& what) {
    if (!success) throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

// As large as fits the desktop, with room left for a title bar.
Vec2 OpeningSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return ScreenSize / 2;
    return ScreenSize * std::min(static_cast<float>(desktop.w) / ScreenSize.x, desktop.h * 0.92f / ScreenSize.y);
}

}  // namespace

GlWindow::GlWindow(const std::string& title, Uint32 flags) {
    Require(video.Running(), "reach the display");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const Vec2 size = flags & SDL_WINDOW_HIDDEN ? Vec2{1, 1} : OpeningSize();
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)),
                                  flags | SDL_WINDOW_OPENGL));
    Require(window != nullptr, "open a window");
    context.reset(SDL_GL_CreateContext(window.get()));
    Require(context != nullptr, "start OpenGL ES 3");
}

}  // namespace engine
