#include "engine/frame/Window.h"

#include <ctime>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/backend/Mixer.h"
#include "engine/backend/Renderer.h"
#include "engine/backend/Sdl.h"
#include "engine/backend/XServer.h"
#include "engine/base/Log.h"
#include "engine/frame/Frame.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// Seconds on a clock that runs on while the machine sleeps, and that nobody can set.
double TrueTime() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The largest area of the screen's shape in the middle of a window.
Rect Letterbox(int width, int height) {
    const Vec2 window{static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    return Rect::Around(window / 2, ScreenSize * std::min(window.x / ScreenSize.x, window.y / ScreenSize.y));
}

int Whole(float value) { return static_cast<int>(std::lround(value)); }

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F11: return Key::F11;
        default: return Key::None;
    }
}

class DesktopWindow : public TextServices {
public:
    explicit DesktopWindow(const WindowOptions& options)
        : window(options.title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
        SDL_SetWindowMinimumSize(window.Get(), Whole(ScreenSize.x / 4), Whole(ScreenSize.y / 4));
        SDL_StopTextInput();
        if (const Picture* icon = LoadPicture(options.icon)) {
            const Bitmap pixels = icon->paint();
            SDL_SetWindowIcon(window.Get(), SurfaceOver(pixels).get());
        }
    }

    std::string Clipboard() override {
        const Handle<char*, SDL_free> text(SDL_GetClipboardText());
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    void SetTextInputArea(std::optional<Rect> area) override {
        if (!area) return SDL_StopTextInput();
        const Rect points = ScreenToWindow().Bounds(*area);
        SDL_Rect box{Whole(points.x), Whole(points.y), Whole(points.width), Whole(points.height)};
        SDL_SetTextInputRect(&box);
        SDL_StartTextInput();
    }

    // Passes the player's input on. False when the player or the system wants the program to end.
    bool PumpEvents() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) measureFrames = std::max(measureFrames, 1);
            if (auto input = Translate(event)) Input::I().Post(std::move(*input));
        }
        return true;
    }

    bool Minimised() const { return SDL_GetWindowFlags(window.Get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }

    void ShowFrame(FrameDriver& driver, float seconds) {
        FollowFullScreen();
        if (measureFrames > 0) {
            --measureFrames;
            realSize = xServer.WindowSize();
        }
        int width = 0, height = 0;
        if (realSize) {
            std::tie(width, height) = std::pair(realSize->width, realSize->height);
        } else {
            SDL_GL_GetDrawableSize(window.Get(), &width, &height);
        }
        const Rect box = Letterbox(width, height);
        const Viewport viewport{Whole(box.x), Whole(box.y), std::max(1, Whole(box.width)),
                                std::max(1, Whole(box.height))};

        list.Reset(static_cast<float>(viewport.height) / ScreenSize.y);
        driver.Step(seconds, &list);
        renderer.Render(list, 0, viewport);

        if (verticalSync != Frame::I().verticalSync)
            SDL_GL_SetSwapInterval(verticalSync.emplace(Frame::I().verticalSync));
        SDL_GL_SwapWindow(window.Get());
    }

private:
    // Full screen keeps the desktop's own mode, so that nothing flickers and the picture is letterboxed as in a window.
    // Where no window manager would carry the request out, the window covers the screen by itself.
    void FollowFullScreen() {
        const bool wanted = Frame::I().fullScreen;
        if (fullScreen == wanted) return;
        // A window manager may take a moment to give the window its new size.
        measureFrames = followingFrames;
        const bool done = xServer.HasWindowManager()
                              ? SDL_SetWindowFullscreen(window.Get(), wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0
                              : CoverScreen(wanted);
        if (done) {
            fullScreen = wanted;
        } else {
            LogError("the window cannot go {}: {}", wanted ? "full screen" : "back", SDL_GetError());
            Frame::I().fullScreen = fullScreen;
        }
    }

    // Without borders over the whole of its display, and back to where and as large as it was.
    bool CoverScreen(bool cover) {
        SDL_Window* const handle = window.Get();
        if (!cover) {
            SDL_SetWindowBordered(handle, SDL_TRUE);
            if (windowedPlace) {
                SDL_SetWindowSize(handle, windowedPlace->w, windowedPlace->h);
                SDL_SetWindowPosition(handle, windowedPlace->x, windowedPlace->y);
            }
            return true;
        }
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(handle)), &screen) != 0) return false;
        SDL_Rect place{};
        SDL_GetWindowPosition(handle, &place.x, &place.y);
        SDL_GetWindowSize(handle, &place.w, &place.h);
        windowedPlace = place;
        SDL_SetWindowBordered(handle, SDL_FALSE);
        SDL_SetWindowPosition(handle, screen.x, screen.y);
        SDL_SetWindowSize(handle, screen.w, screen.h);
        return true;
    }

    // Windows are measured in points, which on a dense display are larger than pixels; under X they are the same.
    Affine ScreenToWindow() const {
        int width = 0, height = 0;
        if (realSize) {
            std::tie(width, height) = std::pair(realSize->width, realSize->height);
        } else {
            SDL_GetWindowSize(window.Get(), &width, &height);
        }
        const Rect box = Letterbox(width, height);
        return Affine::From(box.Min(), 0, {box.width / ScreenSize.x, box.height / ScreenSize.y});
    }

    InputEvent PointerEvent(InputEvent::Type type, int x, int y) const {
        return {type, ScreenToWindow().Inverse().Apply({static_cast<float>(x), static_cast<float>(y)})};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        using enum InputEvent::Type;
        switch (event.type) {
            case SDL_MOUSEMOTION: return PointerEvent(PointerMove, event.motion.x, event.motion.y);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const bool down = event.type == SDL_MOUSEBUTTONDOWN;
                const InputEvent press = PointerEvent(down ? PointerDown : PointerUp, event.button.x, event.button.y);
                const bool onBars = down && !ScreenRect.Contains(press.position);
                if (event.button.button != SDL_BUTTON_LEFT || onBars) return std::nullopt;
                return press;
            }
            case SDL_MOUSEWHEEL:
                return InputEvent{.type = Wheel, .wheel = {event.wheel.preciseX, event.wheel.preciseY}};
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (KeyOf(event.key.keysym.sym) == Key::None) return std::nullopt;
                return InputEvent{.type = event.type == SDL_KEYDOWN ? KeyDown : KeyUp,
                                  .key = KeyOf(event.key.keysym.sym),
                                  .control = (event.key.keysym.mod & KMOD_CTRL) != 0,
                                  .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                                  .alt = (event.key.keysym.mod & KMOD_ALT) != 0,
                                  .repeat = event.key.repeat != 0};
            case SDL_TEXTINPUT: return InputEvent{.type = Text, .text = event.text.text};
            case SDL_TEXTEDITING: return InputEvent{.type = Composition, .text = event.edit.text};
            default: return std::nullopt;
        }
    }

    static constexpr int followingFrames = 60;

    GlWindow window;
    XServer xServer{window.Get()};
    // The size that the X server gives the window, read again after its events and for a while after each switch.
    std::optional<XServer::Size> realSize;
    int measureFrames = followingFrames;
    std::optional<SDL_Rect> windowedPlace;
    Renderer renderer;
    DrawList list;
    std::optional<bool> verticalSync;
    bool fullScreen = false;
};

// Sleeps for as long as the window is minimised. False when the program is to end instead.
bool WaitUntilShown(DesktopWindow& window) {
    while (window.Minimised()) {
        SDL_WaitEventTimeout(nullptr, 500);
        if (!window.PumpEvents()) return false;
    }
    return true;
}

}  // namespace

void RunInWindow(const WindowOptions& options, ApplicationFactory factory) {
    // Without a display SDL would fall back on its invisible driver, and the game would seem to hang.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm", SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    DesktopWindow window(options);
    const auto audio = OpenSoundCard();
    FrameDriver driver(std::move(factory), [&] {
        Input::I().Attach(&window);
        Audio::I().Attach(audio.get());
    });

    // No frame takes this long: the machine was asleep, or the process was stopped.
    constexpr double absenceSeconds = 5;
    double lastFrame = TrueTime(), nextFrame = lastFrame;
    while (window.PumpEvents() && !Frame::I().quitRequested) {
        const double period = 1.0 / std::max(1, Frame::I().targetRate);
        if (window.Minimised() || TrueTime() - lastFrame > absenceSeconds) {
            driver.Pause();
            if (audio) audio->Release();
            if (!WaitUntilShown(window)) return;
            if (audio) audio->Reclaim();
            driver.Resume(TrueTime() - lastFrame);
            lastFrame = TrueTime() - period;
        }

        const double now = TrueTime();
        window.ShowFrame(driver, static_cast<float>(now - std::exchange(lastFrame, now)));

        // Vertical sync may be missing, or faster than the rate that was asked for.
        nextFrame = std::max(nextFrame + period, now);
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - TrueTime()));
    }
}

}  // namespace engine
