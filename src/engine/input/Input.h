#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Signal.h"
#include "engine/math/Geometry.h"

namespace engine {

// Escape is the back key. F11 belongs to the window, which it takes to full screen and back.
// clang-format off
NAMED_ENUM(Key,
    None, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, F11);
// clang-format on

// By the names above, in any case; "back" is Escape.
std::optional<Key> ParseKey(std::string_view name);

struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,  // also with no button held
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,         // typed, or committed by an input method
        Composition,  // what an input method holds so far; empty when it is done
    };

    Type type;
    Vec2 position{};  // logical screen pixels, y down; for wheel, key and text events the pointer's is filled in
    Vec2 wheel{};     // notches; y is positive away from the player
    Key key = Key::None;
    bool control = false, shift = false, alt = false;
    bool repeat = false;  // a KeyDown sent because the key is being held
    std::string text{};
};

// The clipboard and input method of a real window.
class TextServices {
public:
    virtual ~TextServices() = default;
    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void SetTextInputArea(std::optional<Rect> area) = 0;
};

// One pointer and the keyboard. Events are posted at any time and take effect, in order, as the next frame begins.
// F11 and Alt+Enter switch Frame::fullScreen, as in desktop games, and nobody else hears them.
class Input {
public:
    static Input& I();

    Signal<const InputEvent&> received;

    // The pointer in this frame, in logical screen pixels, y down.
    Vec2 Pointer() const { return pointer; }
    Vec2 PointerDelta() const { return pointer - pointerBefore; }
    bool PointerHeld() const { return held; }
    bool PointerPressed() const { return pressed; }
    bool PointerReleased() const { return released; }
    // Went down in this frame; repeats do not count.
    bool KeyPressed(Key key) const;

    // Text events come only between these two. `area` tells an input method where to put its candidates.
    void StartTextInput(const Rect& area);
    void StopTextInput();
    bool TextInputActive() const { return textInput; }

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    // For the window, and for tests and scripts that stand in for the player.
    void Post(InputEvent event) { queued.push_back(std::move(event)); }
    void BeginFrame();
    void Attach(TextServices* window) { services = window; }

private:
    void Apply(InputEvent& event);

    std::vector<InputEvent> queued;
    std::vector<Key> keysPressed;
    Vec2 pointer, pointerBefore;
    bool held = false, pressed = false, released = false;
    bool textInput = false;
    TextServices* services = nullptr;
    std::string clipboard;  // used when there is no window
};

}  // namespace engine
