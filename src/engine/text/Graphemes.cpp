/*
 * Finds where characters as a reader sees them end, counts them, and detects those cut short. The
 * first two tasks run CharacterStarts over the whole text at each call; the cut tests decode code
 * points from left to right and carry one flag.
 */
#include "engine/text/Graphemes.h"

#include <utf8.h>

#include <algorithm>

#include "engine/text/LineBreaks.h"

namespace engine {

namespace {

// The code point at `at`, and where the next begins; a broken byte is a replacement character of its own.
char32_t Decode(std::string_view text, size_t& at) {
    auto from = text.begin() + static_cast<std::ptrdiff_t>(at);
    try {
        const char32_t code = utf8::next(from, text.end());
        at = static_cast<size_t>(from - text.begin());
        return code;
    } catch (const utf8::exception&) {
        // Stepping over one byte keeps the callers' loops moving.
        ++at;
        return U'\ufffd';
    }
}

bool IsRegional(char32_t code) { return code >= 0x1f1e6 && code <= 0x1f1ff; }

}  // namespace

size_t CharacterEnd(std::string_view text, size_t offset) {
    if (offset >= text.size()) return text.size();
    const std::vector<size_t> starts = CharacterStarts(text);
    // The list ends with the text's size, so a boundary above the offset is found. With starts 0,
    // 3 and 4, offsets 0 and 1 both give 3.
    return *std::ranges::upper_bound(starts, offset);
}

int CharacterCount(std::string_view text) { return static_cast<int>(CharacterStarts(text).size()) - 1; }

bool EndsInCutCharacter(std::string_view text) {
    constexpr char32_t joiner = 0x200d, firstTag = 0xe0020, cancelTag = 0xe007f;
    char32_t last = 0;
    bool halfFlag = false;
    for (size_t at = 0; at < text.size();) {
        last = Decode(text, at);
        // Regional letters pair up from the left: after three in a row the last is half a flag.
        halfFlag = IsRegional(last) && !halfFlag;
    }
    return last == joiner || halfFlag || (last >= firstTag && last < cancelTag);
}

bool HoldsCutCharacter(std::string_view text) {
    constexpr char32_t firstTag = 0xe0020, cancelTag = 0xe007f;
    bool inTags = false;
    for (size_t at = 0; at < text.size();) {
        const char32_t code = Decode(text, at);
        const bool tag = code >= firstTag && code < cancelTag;
        if (inTags && !tag && code != cancelTag) return true;
        inTags = tag;
    }
    return inTags || EndsInCutCharacter(text);
}

}  // namespace engine
