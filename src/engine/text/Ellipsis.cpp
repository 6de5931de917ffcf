#include "engine/text/Ellipsis.h"

#include <algorithm>

#include "engine/text/LineBreaks.h"

namespace engine {

namespace {

constexpr std::string_view ellipsis = "\u2026";

bool Fits(const TextLayout& layout, float width, int lines) {
    // A text laid out again in the very width that it measured must not count as too wide through rounding.
    constexpr float slack = 0.01f;
    return (lines <= 0 || layout.LineCount() <= lines) && (width <= 0 || layout.Size().x <= width + slack);
}

struct Shortening {
    std::vector<TextRun> runs;
    size_t kept = 0;
};

// The runs up to byte `cut` of their texts laid end to end, without the spaces before it, and the ellipsis if asked.
Shortening Shortened(std::span<const TextRun> runs, size_t cut, bool ellipsized = true) {
    std::vector<TextRun> kept;
    size_t start = 0;
    for (const TextRun& run : runs) {
        if (start >= cut) break;
        kept.push_back(run);
        if (run.box == Vec2{}) kept.back().text.resize(std::min(run.text.size(), cut - start));
        start += kept.back().text.size();
    }
    while (!kept.empty() && kept.back().box == Vec2{}) {
        std::string& text = kept.back().text;
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back(), --start;
        if (!text.empty()) break;
        kept.pop_back();
    }
    const size_t shown = start;
    if (!ellipsized) return {std::move(kept), shown};
    if (!kept.empty() && kept.back().box == Vec2{}) {
        kept.back().text += ellipsis;
    } else {
        const auto styled = std::ranges::find_if(runs, [](const TextRun& run) { return run.box == Vec2{}; });
        kept.push_back({std::string(ellipsis), styled == runs.end() ? TextStyle{} : styled->style});
    }
    return {std::move(kept), shown};
}

Ellipsized LaidOut(const Shortening& shortening, const TextOptions& options) {
    return {TextLayout(shortening.runs, options), shortening.kept, true};
}

}  // namespace

Ellipsized EllipsizedLayout(std::span<const TextRun> runs, const TextOptions& options, float width, int lines) {
    std::string whole;
    for (const TextRun& run : runs) whole += run.text;
    Ellipsized result{TextLayout(runs, options), whole.size(), false};
    if (Fits(result.layout, width, lines)) return result;

    // The longest run of whole characters that fits with the ellipsis. A reader must see what the text begins with, so
    // its first character that is not a space stays whatever the room: with the ellipsis where both fit, else alone,
    // its overhang left to the box that draws it. Only a text of nothing but spaces comes down to the ellipsis alone.
    const std::vector<size_t> starts = CharacterStarts(whole);
    const size_t first = whole.find_first_not_of(" \n");
    size_t fitting = 0, tooLong = starts.size() - 1;
    if (first != whole.npos) {
        fitting = static_cast<size_t>(std::ranges::upper_bound(starts, first) - starts.begin());
        if (fitting == tooLong) return result;
    }
    result = LaidOut(Shortened(runs, starts[fitting]), options);
    if (fitting > 0 && !Fits(result.layout, width, lines))
        return LaidOut(Shortened(runs, starts[fitting], false), options);
    while (tooLong - fitting > 1) {
        const size_t middle = (fitting + tooLong) / 2;
        Ellipsized candidate = LaidOut(Shortened(runs, starts[middle]), options);
        if (!Fits(candidate.layout, width, lines)) {
            tooLong = middle;
            continue;
        }
        fitting = middle;
        result = std::move(candidate);
    }
    return result;
}

}  // namespace engine
