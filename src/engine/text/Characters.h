#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

// What the game's text rules make of single characters. A field drops at entry what they refuse, and a text the player
// writes for others is checked by them again before it is sent, so the two can never tell a character apart.
namespace engine {

// A run of code points, both ends included.
struct CharRange {
    char32_t first, last;
};

inline bool InRanges(char32_t c, std::initializer_list<CharRange> ranges) {
    return std::ranges::any_of(ranges, [c](CharRange range) { return c >= range.first && c <= range.last; });
}

// A space of any script: what a text is read without at its ends.
bool IsSpace(char32_t c);

// The tags that spell a flag's region after its black flag.
inline bool IsTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }

// Controls, line breaks and the invisible format characters, which could turn a text around, hide it, or break the
// lines of whoever reads it. The joiners that emoji and some scripts are made of are allowed, and so are the tags of a
// flag, which follow its black flag or one another.
bool IsRefused(char32_t c, char32_t previous);

// A mark that is drawn on the character before it, above, below or through it, and takes no room of its own: an
// accent, a tone of Thai, a vowel sign of many scripts, a selector. Marks stacked past a few would draw beyond the
// line, over the lines above and below, so a text that a player writes keeps at most this many on one character.
bool IsMark(char32_t c);
inline constexpr int maxMarks = 4;

// How many marks the text ends in: those that a mark typed next would stack on.
int MarksAtEnd(std::string_view text);

// A text as it is matched against a list, a code or an id: without the white space around it, line breaks, tabs and
// a byte-order mark as much as spaces. What is inside it stays: a space there is part of what was written.
std::string_view Unwrapped(std::string_view text);

}  // namespace engine
