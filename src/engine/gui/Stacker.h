#pragma once

#include <span>
#include <vector>

#include "engine/gui/Types.h"

namespace gui {

struct Stacking;

// One pass of a component's layout: sizes its children within a room, and may then put them in their places.
class Stacker {
public:
    // With `only`, that child alone is sized and placed: where the owner overlays its children at an exact size,
    // each stands where it would among the others.
    Stacker(Component& owner, const Room& room, const Widget* only = nullptr);

    // What the children need, padding included.
    Vec2 Extent() const;
    // Within the size that the owner has by now.
    void Place();

private:
    struct Entry {
        Widget* widget;
        Vec2 size;
    };
    struct Line {
        std::span<const Entry> entries;
        Vec2 size;
    };

    Vec2 SizeInLine(Widget& widget) const;
    void SizeOverlay();
    void SizeLine();
    void Squeeze(float excess);
    void BreakLines();
    Line LineOf(std::span<const Entry> part) const;
    void PlaceLine(const Line& line, Vec2 at, float thickness, float gap) const;
    Vec2 Reach(Widget& floating) const;

    Component& owner;
    const Stacking& stacking;
    const Axis main, cross;
    Room inner;
    std::vector<Entry> entries;
    std::vector<Line> lines;
    Vec2 content, floatingExtent;
    const Widget* only;
};

}  // namespace gui
