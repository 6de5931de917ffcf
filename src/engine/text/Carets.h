#pragma once

#include <optional>

#include "engine/text/TextLayout.h"

namespace engine {

// A caret between two characters. Where the directions of a line change, the characters on either side of it may be
// shown apart, and it stands beside one of them: `after` the one before it, where a letter just typed leaves it, and
// where the next letter typed in that direction appears; or else before the one after it. Offsets are as the layout's.
struct Caret {
    size_t offset = 0;
    bool after = true;

    bool operator==(const Caret&) const = default;
};

// Where it stands: no width, its line's height. At a line's start, or at the start of a line's text, it stands before
// the character after it whatever its side.
Rect CaretRect(const TextLayout& layout, Caret caret);
// The place of the character it stands beside, its line's height: the one just typed, or passed over; with those that
// read its way and go on from it away from the caret, as far as `reach` from its far side. None on an empty line.
std::optional<Rect> BesideRect(const TextLayout& layout, Caret caret, float reach = 0);

// One character to the left (a negative step) or to the right on the screen, in the line's order on the screen,
// beside the character passed over. None at the line's end in that direction.
std::optional<Caret> CaretMoved(const TextLayout& layout, Caret caret, int step);

// Beside the character nearest the point, on the side of the point.
Caret CaretNear(const TextLayout& layout, Vec2 point);

}  // namespace engine
