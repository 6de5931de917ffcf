#include "contracts/GuildText.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/text/Characters.h"
#include "engine/text/LineBreaks.h"

namespace GuildText {

namespace {

using engine::InRanges;
using engine::IsRefused;
using engine::IsSpace;
using engine::IsTag;

// Spaces, fillers, joiners, selectors and marks that only change the character before them.
bool IsInvisible(char32_t c) {
    return IsSpace(c) || IsTag(c) ||
           InRanges(c, {{0x300, 0x36F},
                        {0x34F, 0x34F},
                        {0x115F, 0x1160},
                        {0x17B4, 0x17B5},
                        {0x180B, 0x180F},
                        {0x1AB0, 0x1AFF},
                        {0x1DC0, 0x1DFF},
                        {0x200C, 0x200D},
                        {0x20D0, 0x20FF},
                        {0x2800, 0x2800},
                        {0x3164, 0x3164},
                        {0xFE00, 0xFE0F},
                        {0xFE20, 0xFE2F},
                        {0xFFA0, 0xFFA0},
                        {0xE0100, 0xE01EF}});
}

std::optional<std::u32string> Decode(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) return std::nullopt;
    std::u32string points;
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(points));
    return points;
}

std::string Encode(const std::u32string& points) {
    std::string text;
    utf8::utf32to8(points.begin(), points.end(), std::back_inserter(text));
    return text;
}

template <class Predicate = decltype(IsSpace)>
std::u32string Trim(std::u32string points, Predicate blank = IsSpace) {
    const auto first = std::ranges::find_if_not(points, blank);
    points.erase(points.begin(), first);
    while (!points.empty() && blank(points.back())) points.pop_back();
    return points;
}

// The characters of the text, unless one of them is refused, or a character bears more marks than a field keeps. A line
// break is refused unless it is allowed.
std::optional<std::u32string> Allowed(std::string_view text, bool lineBreaks) {
    auto points = Decode(text);
    if (!points) return std::nullopt;
    char32_t previous = 0;
    int marks = 0;
    for (char32_t c : *points) {
        if (IsRefused(c, previous) && !(lineBreaks && c == '\n')) return std::nullopt;
        marks = engine::IsMark(c) ? marks + 1 : 0;
        if (marks > engine::maxMarks) return std::nullopt;
        previous = c;
    }
    return points;
}

}  // namespace

std::optional<std::string> Trimmed(std::string_view text) {
    auto points = Allowed(text, false);
    if (!points) return std::nullopt;
    return Encode(Trim(std::move(*points)));
}

bool HasVisible(std::string_view text) {
    const auto points = Decode(text);
    return points && !std::ranges::all_of(*points, IsInvisible);
}

bool ShowsNothing(std::string_view text) {
    const auto points = Decode(text);
    return points && std::ranges::all_of(*points, [](char32_t c) { return IsInvisible(c) || IsRefused(c, 0); });
}

std::optional<std::string> Clean(std::string_view text) {
    auto trimmed = Trimmed(text);
    if (!trimmed || !HasVisible(*trimmed)) return std::nullopt;
    return trimmed;
}

std::optional<std::string> CleanDescription(std::string_view text) {
    auto points = Allowed(text, true);
    if (!points) return std::nullopt;
    const std::u32string trimmed = Trim(std::move(*points), [](char32_t c) { return c == '\n' || IsSpace(c); });
    const bool blank = std::ranges::all_of(trimmed, [](char32_t c) { return c == '\n' || IsInvisible(c); });
    if (!trimmed.empty() && blank) return std::nullopt;
    return Encode(trimmed);
}

int NameWidth(std::string_view name) {
    int width = 0;
    const std::vector<size_t> starts = engine::CharacterStarts(name);
    for (size_t i = 0; i + 1 < starts.size(); ++i) width += static_cast<unsigned char>(name[starts[i]]) < 0xC4 ? 1 : 2;
    return width;
}

std::string NameKey(std::string_view name) {
    if (!Decode(name)) return std::string(name);
    // Compatibility forms are the letters they are drawn as (a no-break space a space, a full-width letter the
    // letter), cases and the forms of one letter meet (final and middle sigma, the long s), and what shows nothing
    // goes: joiners, selectors, the grapheme joiner.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* fold = icu::Normalizer2::getNFKCCasefoldInstance(status);
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8({name.data(), int32_t(name.size())});
    icu::UnicodeString folded = U_SUCCESS(status) ? fold->normalize(typed, status) : typed;
    if (U_FAILURE(status)) folded = typed;
    std::string utf8;
    folded.toUTF8String(utf8);
    std::u32string key;
    const std::u32string points = Decode(utf8).value_or(std::u32string());
    for (char32_t c : points)
        if (!u_hasBinaryProperty(UChar32(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) key.push_back(c);
    return Encode(Trim(std::move(key)));
}

}  // namespace GuildText
