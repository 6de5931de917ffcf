/*
 * Owns the widgets of the interface and drives them from four signals of the engine: input,
 * update, draw and the end of a frame. Input goes to the pointer or to the text input in focus, an
 * update advances the pointer and the transitions, and drawing settles the layout first. A widget
 * listed in `doomed` stays in the map until `FreeDisposed` runs, so code that walks the map must
 * allow for disposed widgets.
 */
#include "engine/gui/Root.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/draw/DrawList.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Pointer.h"
#include "engine/gui/Stacker.h"
#include "engine/gui/TextInput.h"
#include "engine/gui/Transition.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace gui {

Root& Root::I() { return engine::Global<Root>(); }

Root::Root() : pointer(std::make_unique<Pointer>()) {
    onStage = true;
    SetSize(engine::ScreenSize);
    auto& frame = engine::Frame::I();
    frame.update.Connect(this, &Root::Update);
    frame.draw.Connect(this, &Root::Render);
    frame.ended.Connect(this, &Root::FreeDisposed);
    engine::Input::I().received.Connect(this, &Root::Receive);
}

Root::~Root() {
    // They are freed in no particular order, so none may hear from another any more.
    for (const auto& [address, widget] : widgets) {
        widget->disposed = true;
        widget->EndLife();
    }
}

Widget* Root::Adopt(std::unique_ptr<Widget> widget) {
    Widget* address = widget.get();
    widgets.emplace(address, std::move(widget));
    return address;
}

void Root::FreeDisposed() {
    // A destructor may dispose of further widgets.
    while (!doomed.empty()) {
        // The list is emptied before the destructors run, so they can add to it without disturbing
        // this loop, and the outer loop picks up what they added. An address listed twice finds
        // nothing to extract the second time.
        for (const Widget* widget : std::exchange(doomed, {})) widgets.extract(widget);
    }
}

void Root::SetTranslator(Translator value) {
    translator = std::move(value);
    Retranslate();
}

std::string Root::Translate(std::string_view key) const {
    if (!translator) return std::string(key);
    if (auto text = translator(key)) return std::move(*text);
    engine::LogError("there is no text \"{}\"", key);
    return std::string(key);
}

void Root::Retranslate() {
    for (const auto& [address, widget] : widgets) {
        auto* text = dynamic_cast<Text*>(widget.get());
        if (text && !text->Disposed()) text->Retranslate();
    }
}

void Root::EnsureLayoutOf(Widget& layer) {
    if (!needsLayout) return;
    // One layer can be arranged alone only if it is a direct child and the root already has the
    // size of the screen; otherwise everything is laid out.
    if (layer.parent != this || size != engine::ScreenSize || !Overlays()) return Float(engine::ScreenSize);
    if (layer.needsLayout) Stacker(*this, Room::Exactly(size), &layer).Place();
}

Widget* Root::WidgetAt(Vec2 point) {
    EnsureLayout();
    ++counters.hitTests;
    Widget* hit = Touchable() ? HitTest(point) : nullptr;
    // The search climbs from the widget hit towards the root, and the nearest one whose
    // `PressesGoTo` gives a shown widget decides.
    for (const Widget* widget = hit; widget; widget = widget->Parent()) {
        if (Widget* target = widget->PressesGoTo(); target && target->IsShown()) return target;
    }
    return hit ? hit : this;
}

Vec2 Root::PointerPosition() const { return pointer->Position(); }

void Root::CancelClick() { pointer->CancelClick(); }

bool Root::AnsweringPlayer() const { return pointer->AnsweringPlayer(); }

TextInput* Root::FocusedInput() const { return focus.Get(); }

void Root::SetFocus(TextInput* input) {
    // Null is let through even when nothing has the focus, so that text input still active in the
    // engine is stopped. The new focus is in place before `Blur` runs on the old input.
    if (input && focus == input) return;
    TextInput* before = std::exchange(focus, input).Get();
    if (input) {
        engine::Input::I().StartTextInput(input->RootBounds());
    } else if (engine::Input::I().TextInputActive()) {
        engine::Input::I().StopTextInput();
    }
    if (before) before->Blur();
}

std::vector<Text*> Root::OverflowingTexts() {
    std::vector<Text*> overflowing;
    Walk([&](Widget& widget) {
        auto* text = dynamic_cast<Text*>(&widget);
        if (text && text->IsShown() && text->Overflows()) overflowing.push_back(text);
    });
    return overflowing;
}

void Root::Receive(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown:
            // A press on anything but a text input casts to null and so takes the focus away.
            SetFocus(dynamic_cast<TextInput*>(WidgetAt(event.position)));
            if (focus) focus->PutCaretAt(event.position);
            return pointer->Down(event.position);
        case Type::PointerMove: return pointer->Move(event.position);
        case Type::PointerUp: return pointer->Up(event.position);
        case Type::Wheel: return pointer->Wheel(event.position, event.wheel.y != 0 ? event.wheel.y : -event.wheel.x);
        default:
            if (focus) focus->Handle(event);
    }
}

void Root::Update() {
    const float dt = engine::Time::I().UnscaledDelta();
    pointer->Advance(dt);
    if (!focus || !focus->IsShown()) SetFocus(nullptr);

    // Those that start during this pass wait for the next.
    for (size_t i = 0, count = playing.size(); i < count; ++i) {
        Transition* transition = playing[i].Get();
        if (transition && transition->playing) transition->Advance(dt);
    }
    // The test also writes: `listed` follows `playing`, so a transition dropped here is marked as
    // no longer listed.
    std::erase_if(playing, [](const Weak<Transition>& each) { return !each || !(each->listed = each->playing); });
}

void Root::Render(DrawList& list) {
    EnsureLayout();
    // Listeners may change widgets, hence the second layout before drawing.
    drawing.Emit();
    EnsureLayout();
    Draw(list);
}

}  // namespace gui
