#pragma once

#include <limits>
#include <utility>

#include "engine/base/Signal.h"
#include "engine/draw/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {
class DrawList;
}

namespace gui {

using engine::Color;
using engine::DrawList;
using engine::Insets;
using engine::Owner;
using engine::Rect;
using engine::Signal;
using engine::Vec2;
using engine::Weak;

class Component;
class Controller;
class Package;
class Transition;
class Value;
class Widget;

// Layout treats both directions alike, by index.
enum Axis { Horizontal, Vertical };
constexpr Axis bothAxes[] = {Horizontal, Vertical};
constexpr Axis Across(Axis axis) { return axis == Horizontal ? Vertical : Horizontal; }
constexpr float& Along(Vec2& v, Axis axis) { return axis == Horizontal ? v.x : v.y; }
constexpr float Along(const Vec2& v, Axis axis) { return axis == Horizontal ? v.x : v.y; }

constexpr Vec2 Leading(const Insets& in) { return {in.left, in.top}; }
constexpr Vec2 Trailing(const Insets& in) { return {in.right, in.bottom}; }
constexpr Vec2 Total(const Insets& in) { return Leading(in) + Trailing(in); }

constexpr float unbounded = std::numeric_limits<float>::infinity();

// The space a parent offers. Along an axis that is not exact it is only a limit: the parent is still being measured.
struct Room {
    Vec2 size{unbounded, unbounded};
    bool exact[2] = {false, false};

    static constexpr Room Exactly(Vec2 size) { return {size, {true, true}}; }
    constexpr bool operator==(const Room&) const = default;
};

// A press, move, release or click on its way from the widget under the pointer up to the root.
struct Event {
    Widget* target = nullptr;  // what was pressed
    Widget* sender = nullptr;  // whose listener is being called
    Vec2 position;             // root coordinates
    Vec2 delta;                // since the last move; y is positive downwards
    bool stopped = false;

    void StopPropagation() { stopped = true; }
};

struct LongPress {
    float delay = 0.5f;
    float repeat = 0;          // seconds between further calls; 0 for one call a press
    bool cancelsClick = true;  // once it has fired
};

}  // namespace gui
