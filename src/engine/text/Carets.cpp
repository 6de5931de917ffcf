#include "engine/text/Carets.h"

#include <algorithm>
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

// The character of its line that a caret stands beside, and whether the caret is on the side it ends.
struct Beside {
    std::optional<Shown> character;
    bool atEnd = false;
};
Beside BesideOf(const std::vector<Shown>& shown, Caret caret) {
    const Shown *before = nullptr, *next = nullptr;
    for (const Shown& each : shown) {
        if (each.offset < caret.offset && each.end >= caret.offset) before = &each;
        if (each.offset >= caret.offset && (!next || each.offset < next->offset)) next = &each;
    }
    if (before && (caret.after || !next)) return {*before, true};
    if (next) return {*next, false};
    return {};
}

}  // namespace

Rect CaretRect(const TextLayout& layout, Caret caret) {
    if (layout.LineCount() == 0) return {};
    const int line = LineOf(layout, caret.offset);
    const Rect area = layout.LineArea(line);
    const Beside beside = BesideOf(Characters(layout, line), caret);
    float x = layout.LineReadsRightToLeft(line) ? area.MaxX() : area.x;
    if (const auto& character = beside.character) {
        // A character's end is on its left when it reads right to left.
        x = beside.atEnd == character->rightToLeft ? character->left : character->right;
    }
    return {x, area.y, 0, area.height};
}

std::optional<Rect> BesideRect(const TextLayout& layout, Caret caret, float reach) {
    if (layout.LineCount() == 0) return std::nullopt;
    const int line = LineOf(layout, caret.offset);
    const std::vector<Shown> shown = Characters(layout, line);
    const Beside beside = BesideOf(shown, caret);
    if (!beside.character) return std::nullopt;
    const auto at = std::ranges::find(shown, beside.character->offset, &Shown::offset);
    // The caret is on the character's right when it stands at the end of one that reads left to right.
    const bool leftOfCaret = beside.atEnd != beside.character->rightToLeft;
    float left = at->left, right = at->right;
    const auto sameWay = [&](const Shown& other) { return other.rightToLeft == at->rightToLeft; };
    if (leftOfCaret) {
        for (auto next = at; next != shown.begin() && sameWay(*std::prev(next)); --next) {
            if (right - std::prev(next)->left > reach) break;
            left = std::prev(next)->left;
        }
    } else {
        for (auto next = std::next(at); next != shown.end() && sameWay(*next); ++next) {
            if (next->right - left > reach) break;
            right = next->right;
        }
    }
    const Rect area = layout.LineArea(line);
    return Rect{left, area.y, right - left, area.height};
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
