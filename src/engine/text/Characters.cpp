/*
 * Sorts single code points by fixed ranges and by ICU's character types, and walks UTF-8 text one
 * code point at a time to count the marks it ends in or to trim white space. Nothing is kept
 * between calls, and broken UTF-8 is stepped over byte by byte instead of being thrown to the
 * caller.
 */
#include "engine/text/Characters.h"

#include <unicode/uchar.h>
#include <utf8.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace engine {

namespace {

bool IsWrapping(char32_t c) {
    return IsSpace(c) || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 || c == 0x2028 ||
           c == 0x2029 || c == 0xFEFF;
}

}  // namespace

bool IsSpace(char32_t c) {
    return InRanges(c, {{0x20, 0x20},
                        {0xA0, 0xA0},
                        {0x1680, 0x1680},
                        {0x2000, 0x200A},
                        {0x202F, 0x202F},
                        {0x205F, 0x205F},
                        {0x3000, 0x3000}});
}

bool IsRefused(char32_t c, char32_t previous) {
    // Must come first, as the range 0x200B to 0x200F below would refuse both.
    if (c == 0x200C || c == 0x200D) return false;
    if (IsTag(c)) return previous != 0x1F3F4 && !IsTag(previous);
    return c < 0x20 || InRanges(c, {{0x7F, 0x9F},       {0xAD, 0xAD},       {0x600, 0x605},     {0x61C, 0x61C},
                                    {0x6DD, 0x6DD},     {0x70F, 0x70F},     {0x890, 0x891},     {0x8E2, 0x8E2},
                                    {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},
                                    {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
                                    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
                                    {0xE0001, 0xE0001}});
}

bool IsMark(char32_t c) {
    // Spacing combining marks are left out, since they take room of their own.
    const int8_t kind = u_charType(UChar32(c));
    return kind == U_NON_SPACING_MARK || kind == U_ENCLOSING_MARK;
}

int MarksAtEnd(std::string_view text) {
    int marks = 0;
    for (auto at = text.begin(); at != text.end();) {
        try {
            marks = IsMark(utf8::next(at, text.end())) ? marks + 1 : 0;
        } catch (const utf8::exception&) {
            marks = 0;
            // A failed utf8::next leaves the iterator in place, so without this step the loop
            // would never end.
            ++at;
        }
    }
    return marks;
}

// The result views the caller's bytes, so it lives no longer than they do.
std::string_view Unwrapped(std::string_view text) {
    // A broken byte is a character of its own that is no white space, so it stays: it shows, and matches nothing.
    std::vector<size_t> starts;
    std::vector<char32_t> points;
    for (auto at = text.begin(); at != text.end();) {
        starts.push_back(static_cast<size_t>(at - text.begin()));
        try {
            points.push_back(utf8::next(at, text.end()));
        } catch (const utf8::exception&) {
            points.push_back(0xFFFD);
            ++at;
        }
    }
    // One start past the last character gives its end: U+3000, "a" and a space start at 0, 3 and
    // 4, with 5 added, so first 1 and last 2 cut out byte 3 alone.
    starts.push_back(text.size());
    size_t first = 0, last = points.size();
    while (first < last && IsWrapping(points[first])) ++first;
    while (last > first && IsWrapping(points[last - 1])) --last;
    return text.substr(starts[first], starts[last] - starts[first]);
}

}  // namespace engine
