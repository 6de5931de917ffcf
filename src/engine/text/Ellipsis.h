#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

// A text laid out to fit its place: where it needs more lines than `lines` (0 for any number), or a line wider than
// `width` (0 for any width), it ends in an ellipsis after the whole characters that fit with it. Its first character
// other than a space is kept in any room, then without the ellipsis if the two do not fit together, and wider than the
// place if it must. `kept` is how many bytes of the runs laid end to end are shown, the ellipsis apart.
struct Ellipsized {
    TextLayout layout;
    size_t kept = 0;
    bool cut = false;
};
Ellipsized EllipsizedLayout(std::span<const TextRun> runs, const TextOptions& options, float width, int lines);

}  // namespace engine
