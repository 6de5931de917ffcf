/*
 * Checks how guild texts are cleaned or refused, and when two names count as the same. Clean
 * serves names and single lines, CleanDescription serves longer texts, and NameKey gives the form
 * in which names are compared.
 */
#include "contracts/GuildText.h"

#include <gtest/gtest.h>

namespace {

// A text as typed, and what the rule makes of it: nothing when it is refused.
struct TextCase {
    const char* text;
    std::optional<std::string> clean;
};

}  // namespace

TEST(GuildText, NamesAndLinesNeedSomethingToSeeAndNothingToHide) {
    // Wide and no-break spaces are trimmed at the ends like plain ones. Joiners and tag characters
    // pass where they shape a word or an emoji, as in the flag, but are refused alone or after
    // plain letters. The fillers U+3164 and U+2800 show nothing although Unicode doesn't class
    // them as spaces.
    const TextCase cases[] = {
        {"  Iron Keep  ", "Iron Keep"},
        {"\u3000Ñandú 公会 Дом\u00a0", "Ñandú 公会 Дом"},
        {"دار السلام", "دار السلام"},
        {"मित्र\u200cमंडल", "मित्र\u200cमंडल"},
        {"👨\u200d👩\u200d👧 ❤\ufe0f 👍🏽", "👨\u200d👩\u200d👧 ❤\ufe0f 👍🏽"},
        {"🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F Lions",
         "🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F Lions"},
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"\u3000\u2003\u00a0", std::nullopt},
        {"\u200b\u200b\u200b\u200b", std::nullopt},
        {"\u200d\u200c\u200d\u200c", std::nullopt},
        {"\u3164\u3164\u3164\u3164", std::nullopt},
        {"\u2800\u2800\u2800\u2800", std::nullopt},
        {"\u0301\u0301\u0301\u0301", std::nullopt},
        {"abc\u202edcba", std::nullopt},
        {"\u2066abcd\u2069", std::nullopt},
        {"abcd\u061c", std::nullopt},
        {"abcd\x7f", std::nullopt},
        {"abcd\u0085", std::nullopt},
        {"ab\ncd", std::nullopt},
        {"ab\tcd", std::nullopt},
        {"ab\u2028cd", std::nullopt},
        {"ab\u00adcd", std::nullopt},
        {"ab\ufeffcd", std::nullopt},
        {"abcd\U000E0041", std::nullopt},
        {"abc\xff", std::nullopt},
    };
    for (const auto& [text, clean] : cases) EXPECT_EQ(GuildText::Clean(text), clean) << text;
}

TEST(GuildText, ADescriptionMayBeEmptyAndKeepItsLineBreaksButNothingElseThatHides) {
    // Blank text is cleaned to an empty one here, where a name would be refused, but invisible
    // characters that aren't spaces are still refused. The only line break taken is a bare \n, so
    // \r\n fails. The byte \xc3 opens a UTF-8 sequence that never ends.
    const TextCase cases[] = {
        {"", ""},
        {" \n \u3000\n", ""},
        {"\n  Friendly.\n\nDaily boss at 8! 🐉\n", "Friendly.\n\nDaily boss at 8! 🐉"},
        {"دار السلام\nमित्र\u200cमंडल", "دار السلام\nमित्र\u200cमंडल"},
        {"\u200b", std::nullopt},
        {"\u200d\n\u200d", std::nullopt},
        {"\u3164\n\u2800", std::nullopt},
        {"one\r\ntwo", std::nullopt},
        {"one\u2028two", std::nullopt},
        {"one\u0085two", std::nullopt},
        {"one\ttwo", std::nullopt},
        {"abc\x7f", std::nullopt},
        {"\u202eecila", std::nullopt},
        {"\u2066abc\u2069", std::nullopt},
        {"abc\u061c", std::nullopt},
        {"\ufeffabc", std::nullopt},
        {"abc\xc3", std::nullopt},
    };
    for (const auto& [text, clean] : cases) EXPECT_EQ(GuildText::CleanDescription(text), clean) << text;
}

TEST(GuildText, NamesDifferingOnlyInCaseOrSpacesAreOneName) {
    for (const char* same : {"iron keep", "IRON KEEP", " Iron Keep ", "Iron Keep\u3000"}) {
        EXPECT_EQ(GuildText::NameKey(same), GuildText::NameKey("Iron Keep")) << same;
    }
    // Capital sigma has two small forms, and the one at the end of a word must give the same key
    // as the other.
    EXPECT_EQ(GuildText::NameKey("ΣΟΦΟΣ"), GuildText::NameKey("σοφος"));
    EXPECT_EQ(GuildText::NameKey("ДРУЖБА"), GuildText::NameKey("дружба"));
    // Only outer spaces are ignored; a doubled space inside makes another name.
    EXPECT_NE(GuildText::NameKey("Iron  Keep"), GuildText::NameKey("Iron Keep"));
    EXPECT_NE(GuildText::NameKey("公会一"), GuildText::NameKey("公会二"));
}
