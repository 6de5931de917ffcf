/*
 * Draws lists into a framebuffer in memory, behind a hidden window that supplies the OpenGL
 * context, and reads the picture back as a bitmap. Pixels returns what the last Render left in the
 * target, or an empty bitmap before the first one.
 */
#include "engine/frame/OffscreenDisplay.h"

#include "engine/backend/Renderer.h"
#include "engine/backend/Sdl.h"

namespace engine {

// The window comes first: its context must be current before the renderer's constructor runs, and
// must outlive the renderer and the target.
struct OffscreenDisplay::Backend {
    GlWindow window{"", SDL_WINDOW_HIDDEN};
    Renderer renderer;
    std::optional<RenderTarget> target;
};

OffscreenDisplay::OffscreenDisplay() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing here reads SDL's events, so it must not turn an interrupt into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    backend = std::make_unique<Backend>();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
}

OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::Render(const DrawList& list) {
    const Vec2 size = list.Canvas() * list.PixelScale();
    const auto width = static_cast<int>(std::lround(size.x)), height = static_cast<int>(std::lround(size.y));
    auto& target = backend->target;
    if (!target || target->area.width != width || target->area.height != height) target.emplace(width, height);
    backend->renderer.Render(list, target->framebuffer, target->area);
    glFinish();
}

Bitmap OffscreenDisplay::Pixels() {
    if (!backend->target) return {};
    Bitmap bitmap(backend->target->area.width, backend->target->area.height);
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL hands over the bottom row first, so rows trade places: of five, 0 with 4 and 1 with
    // 3, while 2 stays.
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&bitmap.At(0, top), &bitmap.At(0, top) + bitmap.width, &bitmap.At(0, bottom));
    }
    return bitmap;
}

int OffscreenDisplay::DrawCalls() const { return backend->renderer.DrawCalls(); }

}  // namespace engine
