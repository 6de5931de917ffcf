#include <gtest/gtest.h>

#include "engine/text/Graphemes.h"

namespace {

using engine::CharacterEnd;
using engine::EndsInCutCharacter;

// The text with a bar between its characters as a reader sees them.
std::string Split(std::string_view text) {
    std::string split;
    for (size_t at = 0; at < text.size();) {
        const size_t end = CharacterEnd(text, at);
        if (at > 0) split += '|';
        split += text.substr(at, end - at);
        at = end;
    }
    return split;
}

TEST(Characters, BreakWhereAReaderSeesANewOne) {
    const struct {
        const char *text, *split;
    } cases[] = {
        {"ab", "a|b"},
        {"Zoë", "Z|o|ë"},
        {"e\u0301\u0301x", "e\u0301\u0301|x"},
        {"中文", "中|文"},
        {"🇫🇷🇩🇪🇫", "🇫🇷|🇩🇪|🇫"},
        {"👨‍👩‍👧x", "👨‍👩‍👧|x"},
        {"🧑🏽‍🚀👍🏽", "🧑🏽‍🚀|👍🏽"},
        {"❤️1️⃣#", "❤️|1️⃣|#"},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿a", "🏴󠁧󠁢󠁳󠁣󠁴󠁿|a"},
        // Jamo make one syllable, and a syllable takes the trailing jamo after it.
        {"\u1100\u1161\u11a8\u1100", "\u1100\u1161\u11a8|\u1100"},
        {"\uac00\u11a8한", "\uac00\u11a8|한"},
        // A joiner after a letter belongs to it, but joins no letter to it.
        {"a\u200d👩", "a\u200d|👩"},
        {"\r\n\n", "\r\n|\n"},
        // A consonant keeps its vowel signs and marks, above, below or beside it.
        {"किताब", "कि|ता|ब"},
        {"กี่ตัว", "กี่|ตั|ว"},
        {"شَمْس", "شَ|مْ|س"},
        {"a\xff\xfe", "a|\xff|\xfe"},
    };
    for (const auto& one : cases) EXPECT_EQ(Split(one.text), one.split) << one.text;
}

TEST(Characters, ATextEndingInTheStartOfALongerOneIsCut) {
    for (const char* whole : {"", "abc", "🇫🇷", "🇫🇷🇩🇪", "👨‍👩", "👨‍👩‍👧",
                              "🏴󠁧󠁢󠁳󠁣󠁴󠁿", "e\u0301", "中", "❤️", "\u1100"})
        EXPECT_FALSE(EndsInCutCharacter(whole)) << whole;
    for (const char* cut : {"bb🇫", "🇫🇷🇩", "👨‍👩‍", "\u200d", "🏴󠁧󠁢󠁳󠁣"})
        EXPECT_TRUE(EndsInCutCharacter(cut)) << cut;
}

}  // namespace
