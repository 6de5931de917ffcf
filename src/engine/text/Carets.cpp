#include "engine/text/Carets.h"

#include <cmath>

namespace engine {

namespace {

using Shown = TextLayout::Shown;

// The carets at a character's left and right sides: the side it is read from holds the caret before it.
Caret LeftOf(const Shown& shown) { return shown.rightToLeft ? Caret{shown.end, true} : Caret{shown.offset, false}; }
Caret RightOf(const Shown& shown) { return shown.rightToLeft ? Caret{shown.offset, false} : Caret{shown.end, true}; }

// A place between two characters shown side by side, or at a line's end, and the carets that stand there: one for
// the character on its left, one for that on its right. A caret that would stand on the next line is none.
struct Stop {
    float x = 0;
    std::optional<Caret> left, right;
};

struct LineStops {
    int line = 0;
    std::vector<Stop> stops;
};

// The line a caret stands on: that of the character after it, or the last.
int LineOf(const TextLayout& layout, size_t offset) {
    for (int line = 0; line < layout.LineCount(); ++line) {
        if (offset < layout.LineOffsets(line).second) return line;
    }
    return layout.LineCount() - 1;
}

std::vector<Shown> Characters(const TextLayout& layout, int line) {
    std::vector<Shown> shown = layout.ShownLeftToRight(line);
    std::erase_if(shown, [](const Shown& each) { return each.lineBreak; });
    return shown;
}

LineStops StopsOf(const TextLayout& layout, int line) {
    const std::vector<Shown> shown = Characters(layout, line);
    const bool last = line + 1 == layout.LineCount();
    const size_t lineEnd = layout.LineOffsets(line).second;
    const auto kept = [&](Caret caret) { return last || caret.offset < lineEnd ? std::optional(caret) : std::nullopt; };
    LineStops stops{line, std::vector<Stop>(shown.size() + 1)};
    for (size_t i = 0; i < shown.size(); ++i) {
        stops.stops[i].right = kept(LeftOf(shown[i]));
        stops.stops[i].x = shown[i].left;
        stops.stops[i + 1].left = kept(RightOf(shown[i]));
        stops.stops[i + 1].x = shown[i].right;
    }
    if (shown.empty()) {
        const Caret only{layout.LineOffsets(line).first, true};
        stops.stops[0] = {CaretRect(layout, only).x, only, only};
    }
    return stops;
}

}  // namespace

Rect CaretRect(const TextLayout& layout, Caret caret) {
    if (layout.LineCount() == 0) return {};
    const int line = LineOf(layout, caret.offset);
    const Rect area = layout.LineArea(line);
    const std::vector<Shown> shown = Characters(layout, line);
    const Shown *before = nullptr, *next = nullptr;
    for (const Shown& each : shown) {
        if (each.offset < caret.offset && each.end >= caret.offset) before = &each;
        if (each.offset >= caret.offset && (!next || each.offset < next->offset)) next = &each;
    }
    float x = 0;
    if (before && (caret.after || !next)) {
        x = before->rightToLeft ? before->left : before->right;
    } else if (next) {
        x = next->rightToLeft ? next->right : next->left;
    } else {
        x = layout.LineReadsRightToLeft(line) ? area.MaxX() : area.x;
    }
    return {x, area.y, 0, area.height};
}

std::optional<Caret> CaretMoved(const TextLayout& layout, Caret caret, int step) {
    if (layout.LineCount() == 0 || step == 0) return std::nullopt;
    const LineStops line = StopsOf(layout, LineOf(layout, caret.offset));
    const std::vector<Stop>& stops = line.stops;
    // The stop that holds the caret; else that nearest where it stands.
    std::optional<size_t> at;
    for (size_t i = 0; i < stops.size() && !at; ++i) {
        if (stops[i].left == caret || stops[i].right == caret) at = i;
    }
    if (!at) {
        const float x = CaretRect(layout, caret).x;
        float distance = INFINITY;
        for (size_t i = 0; i < stops.size(); ++i) {
            if (std::abs(stops[i].x - x) < distance && (stops[i].left || stops[i].right))
                at = i, distance = std::abs(stops[i].x - x);
        }
    }
    if (!at) return std::nullopt;
    for (size_t i = *at; step < 0 ? i > 0 : i + 1 < stops.size();) {
        i = step < 0 ? i - 1 : i + 1;
        // Beside the character passed over: on the right of one passed going right.
        const Stop& stop = stops[i];
        const std::optional<Caret> passed = step > 0 ? stop.left : stop.right,
                                   other = step > 0 ? stop.right : stop.left;
        if (passed || other) return passed ? passed : other;
    }
    // Beyond a line's end it goes on to the start of the next line, and beyond its start to the end of the one before.
    const bool onwards = (step > 0) != layout.LineReadsRightToLeft(line.line);
    const int to = line.line + (onwards ? 1 : -1);
    if (to < 0 || to >= layout.LineCount()) return std::nullopt;
    const std::vector<Stop> next = StopsOf(layout, to).stops;
    const bool fromLeft = onwards != layout.LineReadsRightToLeft(to);
    for (size_t k = 0; k < next.size(); ++k) {
        const Stop& stop = next[fromLeft ? k : next.size() - 1 - k];
        const std::optional<Caret> inside = fromLeft ? stop.right : stop.left,
                                   outside = fromLeft ? stop.left : stop.right;
        if (inside || outside) return inside ? inside : outside;
    }
    return std::nullopt;
}

Caret CaretNear(const TextLayout& layout, Vec2 point) {
    const size_t fallback = layout.OffsetAt(point);
    if (layout.LineCount() == 0) return {fallback, true};
    int line = 0;
    while (line + 1 < layout.LineCount() && point.y >= layout.LineArea(line).MaxY()) ++line;
    const std::vector<Shown> shown = Characters(layout, line);
    const LineStops stops = StopsOf(layout, line);
    // The character under the point, or the nearest one, and its side nearer the point.
    std::optional<size_t> nearest;
    float distance = INFINITY;
    for (size_t i = 0; i < shown.size(); ++i) {
        const float away = std::max({shown[i].left - point.x, point.x - shown[i].right, 0.f});
        if (away < distance) nearest = i, distance = away;
    }
    if (!nearest) return {fallback, true};
    const Shown& character = shown[*nearest];
    const bool onLeft = point.x < (character.left + character.right) / 2;
    const Stop& stop = stops.stops[*nearest + (onLeft ? 0 : 1)];
    const std::optional<Caret> beside = onLeft ? stop.right : stop.left, other = onLeft ? stop.left : stop.right;
    return beside ? *beside : other ? *other : Caret{fallback, true};
}

}  // namespace engine
