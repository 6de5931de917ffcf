#include "engine/text/Bidi.h"

#include <unicode/ubidi.h>
#include <unicode/utf16.h>

#include <algorithm>

#include "engine/Handle.h"

namespace engine {

namespace {

// Letters that read right to left and the marks that make a text do so. Most texts have none, and skip the algorithm.
bool MayReadRightToLeft(char32_t code) {
    return (code >= 0x590 && code <= 0x8ff) || (code >= 0xfb1d && code <= 0xfdff) ||
           (code >= 0xfe70 && code <= 0xfefe) || (code >= 0x10800 && code <= 0x10fff) ||
           (code >= 0x1e800 && code <= 0x1efff) || code == 0x200f || code == 0x202b || code == 0x202e ||
           code == 0x2067 || code == 0x61c;
}

}  // namespace

Directions DirectionsOf(std::span<const char32_t> text) {
    Directions directions{std::vector<uint8_t>(text.size()), std::vector<uint8_t>(text.size())};
    if (std::ranges::none_of(text, MayReadRightToLeft)) return directions;

    std::vector<UChar> units;
    std::vector<int32_t> starts;  // where each character begins among the units
    units.reserve(text.size());
    for (const char32_t code : text) {
        starts.push_back(static_cast<int32_t>(units.size()));
        const auto valid = code <= 0x10ffff && (code < 0xd800 || code > 0xdfff) ? static_cast<UChar32>(code) : 0xfffd;
        if (U16_LENGTH(valid) == 1) {
            units.push_back(static_cast<UChar>(valid));
        } else {
            units.push_back(U16_LEAD(valid));
            units.push_back(U16_TRAIL(valid));
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const Handle<UBiDi*, ubidi_close> bidi(ubidi_openSized(static_cast<int32_t>(units.size()), 0, &status));
    ubidi_setPara(bidi.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = U_SUCCESS(status) ? ubidi_getLevels(bidi.get(), &status) : nullptr;
    if (!levels || U_FAILURE(status)) return directions;

    for (size_t i = 0; i < text.size(); ++i) {
        directions.levels[i] = levels[starts[i]];
        UBiDiLevel paragraph = 0;
        ubidi_getParagraph(bidi.get(), starts[i], nullptr, nullptr, &paragraph, &status);
        directions.paragraphs[i] = paragraph;
        directions.mixed |= (levels[starts[i]] | paragraph) & 1;
    }
    return directions;
}

std::string Isolated(std::string_view text) {
    // First strong isolate and pop directional isolate. The text's own embeddings, overrides and isolates are left
    // out: a close of its own would end the isolate early, and an open one would keep the rest of the sentence in it.
    std::string isolated = "\u2068";
    for (size_t i = 0; i < text.size(); ++i) {
        const bool control = i + 2 < text.size() && text[i] == '\xe2' &&
                             ((text[i + 1] == '\x80' && text[i + 2] >= '\xaa' && text[i + 2] <= '\xae') ||
                              (text[i + 1] == '\x81' && text[i + 2] >= '\xa6' && text[i + 2] <= '\xa9'));
        if (control)
            i += 2;
        else
            isolated += text[i];
    }
    return isolated + "\u2069";
}

std::vector<int32_t> VisualOrder(std::span<const uint8_t> levels) {
    std::vector<int32_t> order(levels.size());
    if (std::ranges::none_of(levels, [](uint8_t level) { return level > 0; })) {
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    } else {
        ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
    }
    return order;
}

}  // namespace engine
