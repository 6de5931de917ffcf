/*
 * Gives GUI tests a screen made from XML and a pointer to work it with. Show builds the screen
 * that The and Bounds then search, so it has to come first. Input is posted and followed by a
 * frame, so its effects can be checked as soon as a helper returns.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/frame/FrameDriver.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

// Puts XML on the screen and works the pointer and the keys.
class Stage : public testing::Test, public engine::Owner {
protected:
    using Type = engine::InputEvent::Type;
    using Vec2 = engine::Vec2;

    // The items of the package "t".
    static void Define(const std::string& items) { gui::Packages::I().AddXml("t", "<package>" + items + "</package>"); }

    // Shows a full-screen component with those children.
    gui::Component* Show(const std::string& children, const std::string& attributes = "") {
        // Screens share the package "t", so each takes a new number. An earlier screen is not
        // disposed of here: a test that shows several does that itself.
        const std::string name = "Screen" + std::to_string(screens++);
        Define("<component name='" + name + "' fill='0' " + attributes + ">" + children + "</component>");
        return screen = gui::Root::I().AddChild(gui::Create("t", name));
    }

    template <class T = gui::Widget>
    T* The(std::string_view path) const {
        return screen->Child<T>(path);
    }
    engine::Rect Bounds(std::string_view path) const { return The(path)->RootBounds(); }

    static void Send(engine::InputEvent event) {
        engine::Input::I().Post(std::move(event));
        engine::StepFrame();
    }
    // Press and release each take a frame of their own, even when held for 0 seconds.
    static void Hold(Vec2 at, float seconds) {
        Send({Type::PointerDown, at});
        engine::StepFrames(seconds);
        Send({Type::PointerUp, at});
    }
    static void Click(const gui::Widget* widget) { Hold(widget->RootBounds().Center(), 0); }
    void Click(std::string_view path) const { Click(The(path)); }
    static void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Send({Type::PointerDown, from});
        // From 0 to 100 in 10 frames the moves land on 10, 20 and so on to 100, so the pointer is
        // at the end before it is released.
        for (int i = 1; i <= frames; ++i) Send({Type::PointerMove, Lerp(from, to, static_cast<float>(i) / frames)});
        Send({Type::PointerUp, to});
    }
    static void DrawnFrame() {
        engine::DrawList list;
        list.Reset();
        engine::StepFrame(1.f / 60, &list);
    }

    gui::Component* screen = nullptr;

private:
    int screens = 0;
};

namespace engine {
// GoogleTest finds this through the argument's namespace, so it must stay in engine. A rect prints
// as 10,20 300x40.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.x << ',' << r.y << ' ' << r.width << 'x' << r.height;
}
}  // namespace engine
