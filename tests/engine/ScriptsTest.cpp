#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include "engine/draw/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace engine;

const Font* Body() { return LoadFont("Quicksand:bold"); }

std::vector<Font::Character> Characters(std::string_view text, uint8_t level = 0) {
    std::vector<Font::Character> characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto offset = static_cast<size_t>(at - text.begin());
        characters.push_back({.code = utf8::next(at, text.end()), .offset = offset, .level = level});
    }
    return characters;
}

// The pictures of the glyphs of a text, as the text draws them.
std::vector<Bitmap> Drawn(std::string_view text) {
    DrawList list;
    list.Reset(2);
    TextLayout(text, {.font = Body(), .size = 20}).Draw(list);
    std::vector<Bitmap> pictures;
    for (const DrawList::Quad& quad : list.Quads()) pictures.push_back(quad.picture->paint());
    return pictures;
}

bool Same(const Bitmap& one, const Bitmap& other) {
    return one.width == other.width && one.height == other.height &&
           std::ranges::equal(one.pixels, other.pixels, [](Pixel a, Pixel b) { return a.a == b.a; });
}

int Ink(const Bitmap& picture) {
    return static_cast<int>(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.a > 128; }));
}

// Names that players give in the scripts of the world. Each must be drawn in its own letters: no glyph is the box that
// a font shows for a character it lacks, and no picture is that box.
TEST(Scripts, EveryScriptIsDrawnWithItsOwnLetters) {
    const char* samples[] = {
        "Dragon", "Дракон", "Δράκος",   "Վիշապ", "დრაკონი",  "דרקון", "تنين", "ड्रैगन",     "ড্রাগন", "டிராகன்",
        "డ్రాగన్",   "ಡ್ರ್ಯಾಗನ್", "ડ્રેગન",     "ਡਰੈਗਨ",  "മഹാസർപ്പം", "ଡ୍ରାଗନ୍", "มังกร", "ມັງກອນ",    "នាគ",   "နဂါး",
        "මකරා",   "ዘንዶ",    "ドラゴン", "龙",    "드래곤",   "🐉",     "ᏣᎳᎩ",  "ⵜⴰⵎⴰⵣⵉⵖⵜ",
    };
    // What a character that no font has looks like: the box of the font that asked for it.
    const std::vector<Bitmap> box = Drawn("\U0010fffd");
    ASSERT_EQ(box.size(), 1u);
    ASSERT_GT(Ink(box[0]), 0);
    for (const char* sample : samples) {
        for (const Font::Placed& placed : Body()->Shape(Characters(sample))) {
            EXPECT_NE(placed.glyph->index, 0u) << sample << " at byte " << placed.first;
        }
        const std::vector<Bitmap> pictures = Drawn(sample);
        EXPECT_FALSE(pictures.empty()) << sample;
        for (const Bitmap& picture : pictures) {
            EXPECT_GT(Ink(picture), 0) << sample;
            EXPECT_FALSE(Same(picture, box[0])) << sample << " is drawn as boxes";
        }
    }
}

// A letter whose marks the body font lacks is drawn, letter and marks, from one font that has them all: never a box
// beside a letter of the body font.
TEST(Scripts, ALetterAndItsMarksComeFromOneFontThatHasThemAll) {
    const char* marked[] = {
        "a\u0346",       "e\u0363",       "o\u036f",       "u\u0352", "x\u0334",  // marks that the body font lacks
        "b\u0346\u0363", "q\u0334\u036f", "e\u0301\u0363",  // a Latin letter with two stacked marks
        "д\u0363",       "ж\u0352",                         // on Cyrillic
        "e\u0301",       "n\u0303",                         // marks the body font has
    };
    const std::vector<Bitmap> box = Drawn("\U0010fffd");
    ASSERT_EQ(box.size(), 1u);
    for (const char* text : marked) {
        const auto glyphs = Body()->Shape(Characters(text));
        ASSERT_FALSE(glyphs.empty()) << text;
        for (const Font::Placed& placed : glyphs) {
            EXPECT_NE(placed.glyph->index, 0u) << text << " at byte " << placed.first;
            EXPECT_EQ(placed.glyph->face, glyphs.front().glyph->face) << text << ": its marks come from another font";
        }
        for (const Bitmap& picture : Drawn(text)) EXPECT_FALSE(Same(picture, box[0])) << text << " is drawn with a box";
    }
}

float Advance(const std::vector<Font::Placed>& glyphs) {
    float advance = 0;
    for (const Font::Placed& glyph : glyphs) advance += glyph.advance;
    return advance;
}

TEST(Scripts, ConjunctsJoinMarksSitOverTheirLettersAndArabicLettersJoin) {
    // A conjunct of two consonants and the sign that joins them is fewer glyphs than characters.
    for (const char* conjunct : {"क्ष", "ক্ষ", "க்ஷ", "ක්‍ෂ", "ಕ್ಷ"}) {
        const auto characters = Characters(conjunct);
        EXPECT_LT(Body()->Shape(characters).size(), characters.size()) << conjunct;
    }
    // Marks above and below take no room of their own.
    const struct { const char *marked, *bare; } marks[] = {{"กี่", "ก"}, {"שָׁ", "ש"}, {"بَ", "ب"}, {"ཀྱི", "ཀ"}};
    for (const auto& [marked, bare] : marks) {
        const uint8_t level = std::string_view(bare) == "ש" || std::string_view(bare) == "ب";
        EXPECT_NEAR(Advance(Body()->Shape(Characters(marked, level))), Advance(Body()->Shape(Characters(bare, level))),
                    0.01f)
            << marked;
    }
    // A letter in a word of Arabic takes its joined forms: first, middle and last differ from the letter alone.
    const unsigned alone = Body()->Shape(Characters("ب", 1)).front().glyph->index;
    const auto word = Body()->Shape(Characters("ببب", 1));
    ASSERT_EQ(word.size(), 3u);
    std::set<unsigned> forms{alone};
    for (const Font::Placed& glyph : word) forms.insert(glyph.glyph->index);
    EXPECT_EQ(forms.size(), 4u);
    // The glyphs of a word that reads right to left are kept in the order of its letters.
    EXPECT_EQ(word[0].first, 0u);
    EXPECT_EQ(word[2].first, 2u);
}

}  // namespace
