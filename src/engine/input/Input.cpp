/*
 * Turns the events queued by Post into the state that a frame polls, and passes them on to the
 * listeners of `received`. BeginFrame drives it: it resets what belongs to a single frame, then
 * sends the queue in order through Apply, which updates the pointer and key state before it emits.
 * Text input and clipboard calls go to the attached window if there is one.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/ResourceCache.h"
#include "engine/base/Global.h"
#include "engine/frame/Frame.h"

namespace engine {

namespace {

bool TakenByWindow(const InputEvent& event) {
    const bool keyEvent = event.type == InputEvent::Type::KeyDown || event.type == InputEvent::Type::KeyUp;
    return keyEvent && (event.key == Key::F11 || (event.key == Key::Enter && event.alt));
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    const std::string wanted = FoldCase(name);
    if (wanted == "back") return Key::Escape;
    for (const auto& entry : EnumEntries<Key>()) {
        if (FoldCase(entry.name) == wanted) return entry.value;
    }
    return std::nullopt;
}

Input& Input::I() { return Global<Input>(); }

bool Input::KeyPressed(Key key) const { return std::ranges::count(keysPressed, key) > 0; }

void Input::StartTextInput(const Rect& area) {
    textInput = true;
    if (services) services->SetTextInputArea(area);
}

void Input::StopTextInput() {
    textInput = false;
    if (services) services->SetTextInputArea(std::nullopt);
}

std::string Input::Clipboard() const { return services ? services->Clipboard() : clipboard; }

void Input::SetClipboard(const std::string& text) {
    clipboard = text;
    if (services) services->SetClipboard(text);
}

void Input::BeginFrame() {
    pointerBefore = pointer;
    pressed = released = false;
    keysPressed.clear();
    // The queue is emptied before the first event is applied, so whatever a listener posts
    // meanwhile waits for the next frame instead of growing the vector being walked.
    for (InputEvent& event : std::exchange(queued, {})) Apply(event);
}

void Input::Apply(InputEvent& event) {
    using enum InputEvent::Type;
    if (TakenByWindow(event)) {
        // A held key would flicker the window in and out.
        if (event.type == KeyDown && !event.repeat) Frame::I().fullScreen = !Frame::I().fullScreen;
        return;
    }
    switch (event.type) {
        case PointerDown:
            // A finger that lands has not been dragged there.
            pointer = pointerBefore = event.position;
            // A press and a release within one frame leave `pressed` and `released` both true and
            // `held` false, so a quick tap still shows.
            held = pressed = true;
            break;
        case PointerUp:
            // A release with no press before it is dropped, and listeners do not hear it.
            if (!held) return;
            pointer = event.position;
            held = false;
            released = true;
            break;
        case PointerMove: pointer = event.position; break;
        case KeyDown:
            if (!event.repeat) keysPressed.push_back(event.key);
            break;
        case Text:
        case Composition:
            if (!textInput) return;
            break;
        case KeyUp:
        case Wheel: break;
    }
    event.position = pointer;
    received.Emit(event);
}

}  // namespace engine
