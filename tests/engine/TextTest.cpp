#include <gtest/gtest.h>

#include "Swatch.h"
#include "engine/draw/DrawList.h"
#include "engine/text/Bidi.h"
#include "engine/text/Ellipsis.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/TextLayout.h"

namespace {

using namespace engine;

TextStyle Body() { return {.font = LoadFont("Quicksand:bold"), .size = 20}; }
float WidthOf(std::string_view text) { return TextLayout(text, Body()).Size().x; }

// The text with a bar where each new line begins.
std::string Wrapped(std::string text, float width) {
    const TextLayout layout(text, Body(), {.width = width, .wrap = true});
    for (int line = layout.LineCount() - 1; line > 0; --line) text.insert(layout.OffsetAt({-1, line * 24.f + 12}), "|");
    return text;
}

// A text, the widest line its box holds, and the text with a bar where each new line begins.
struct WrapCase {
    const char *text, *widest, *expected;
};

void ExpectWraps(std::initializer_list<WrapCase> cases) {
    for (const auto& [text, widest, expected] : cases) EXPECT_EQ(Wrapped(text, WidthOf(widest)), expected) << text;
}

// The share of a picture's visible pixels whose channels differ markedly. Letters are painted white, to be tinted.
float ColourfulShare(const Bitmap& bitmap) {
    int visible = 0, colourful = 0;
    for (const Pixel& pixel : bitmap.pixels) {
        if (pixel.a < 128) continue;
        ++visible;
        colourful += std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}) > 40;
    }
    return visible == 0 ? 0 : static_cast<float>(colourful) / static_cast<float>(visible);
}

TEST(Text, BreaksLinesWhereAReaderWould) {
    ExpectWraps({
        {"tap the slime", "tap the slime", "tap the slime"},
        {"tap the slime", "tap the sl", "tap the |slime"},
        {"tap the slime", "tap the", "tap the |slime"},
        {"one\n\ntwo\n", "one two", "one\n|\n|two\n|"},
        {"mmmmmmm", "mmm", "mmm|mmm|m"},
        {"cost -25", "cost -2", "cost |-25"},
        {"点击怪物获得金币", "点击怪", "点击怪|物获得|金币"},
        {"点击怪，获得", "点击怪", "点击|怪，获|得"},
        {"点击（怪）", "点击怪", "点击|（怪）"},
        // A flag, a family or a letter with its mark is never cut, even where it is wider than the line.
        {"🇫🇷🇫🇷🇫🇷", "🇫🇷🇫🇷", "🇫🇷🇫🇷|🇫🇷"},
        {"👨‍👩‍👧👍🏽", "m", "👨‍👩‍👧|👍🏽"},
        {"🐉‍🔥🐉", "🐉", "🐉‍🔥|🐉"},
        {"e\u0301e\u0301e\u0301", "m", "e\u0301|e\u0301|e\u0301"},
    });
}

TEST(Text, LinesWithoutSpacesBreakWhereTheirWordsEnd) {
    ExpectWraps({
        {"ภาษาไทยง่ายนิดเดียว", "ภาษา", "ภาษา|ไทย|ง่าย|นิด|เดียว"},
        {"ภาษาไทยง่ายนิดเดียว", "ภาษาไทย", "ภาษาไทย|ง่ายนิด|เดียว"},
        {"ພາສາລາວ", "ພາສາ", "ພາສາ|ລາວ"},
        {"ភាសាខ្មែរ", "ភាសា", "ភាសា|ខ្មែរ"},
        {"မြန်မာစာ", "မြန်မာ", "မြန်မာ|စာ"},
        // A word longer than the line is broken between characters, never inside a syllable or its marks.
        {"มังกรมังกร", "มั", "มั|ง|ก|ร|มั|ง|ก|ร"},
        {"क्षत्रिय", "क्ष", "क्ष|त्रि|य"},
        {"Наш дракон", "Наш", "Наш |дра|кон"},
    });
}

// The characters of one line in the order they are shown from left to right, each a character as a reader sees it.
std::string Shown(std::string_view text) {
    const TextLayout layout(text, Body());
    const std::vector<size_t> starts = layout.OffsetsLeftToRight(0);
    std::string shown;
    for (const size_t start : starts) {
        size_t end = text.size();
        for (const size_t other : starts) {
            if (other > start) end = std::min(end, other);
        }
        shown += text.substr(start, end - start);
    }
    return shown;
}

TEST(Text, ALineThatMixesDirectionsIsShownInTheBidiOrder) {
    const struct {
        const char *text, *shown;
    } cases[] = {
        {"Dragon", "Dragon"},
        {"דרקון", "ןוקרד"},
        {"the דרקון wins", "the ןוקרד wins"},
        // A line takes the direction of its first letter; numbers read left to right within either.
        {"דרקון 2026", "2026 ןוקרד"},
        {"שלב 12 מתוך 40", "40 ךותמ 12 בלש"},
        {"Stage 5: דרקון!", "Stage 5: ןוקרד!"},
        {"مرحبا 2026 عالم", "ملاع 2026 ابحرم"},
        {"דרקון Dragon קטן", "ןטק Dragon ןוקרד"},
        {"אבג (abc)", ")abc( גבא"},
        {"Zoë: مرحبا", "Zoë: ابحرم"},
        // Letters forced to read right to left; the marks that force them take no room.
        {"\u202eRTL\u202c", "LTR\u202e\u202c"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;

    // A line that reads right to left begins on the right of its box, and one that reads left to right on the left.
    const TextLayout hebrew("דרקון", Body(), {.width = 300}), latin("Dragon", Body(), {.width = 300});
    EXPECT_NEAR(hebrew.LineArea(0).MaxX(), 300, 0.01f);
    EXPECT_EQ(latin.LineArea(0).x, 0);
    const TextLayout right("דרקון", Body(), {.width = 300, .align = TextAlign::Right});
    EXPECT_EQ(right.LineArea(0).x, 0);

    // A name set inside a sentence leaves the sentence its own direction, and its end its full stop.
    const std::string joined = " joined the guild.";
    EXPECT_TRUE(TextLayout("محمد" + joined, Body()).ReadsRightToLeft());
    const std::string isolated = Isolated("محمد") + joined;
    EXPECT_FALSE(TextLayout(isolated, Body()).ReadsRightToLeft());
    EXPECT_TRUE(Shown(isolated).ends_with(joined)) << Shown(isolated);
    EXPECT_TRUE(Shown(isolated).find("دمحم") < 8) << Shown(isolated);
}

TEST(Text, CaretsAndPointsAgree) {
    const std::string text = "añ 金币\nok ";
    const TextLayout layout(text, Body(), {.width = 300, .align = TextAlign::Center});
    for (const size_t offset : {0, 1, 3, 4, 7, 10, 11, 13, 14}) {
        EXPECT_EQ(layout.OffsetAt(layout.CaretAt(offset).Center()), offset);
    }
    EXPECT_NEAR(layout.CaretAt(0).x, 300 - layout.CaretAt(10).x, 0.01f);
    EXPECT_EQ(TextLayout("", Body()).CaretAt(0), (Rect{0, 0, 0, 24}));

    // Where right to left and left to right meet, the caret stands where the next letter will go.
    const std::string mixed = "ab דג";
    const TextLayout both(mixed, Body());
    for (const size_t offset : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(both.OffsetAt(both.CaretAt(offset).Center()), offset) << offset;
    }
    // Before the first Hebrew letter is its right side. At the end, the caret stands where the line goes on: on the
    // right of one that reads left to right, on the left of one that reads right to left, whatever its last letters.
    EXPECT_NEAR(both.CaretAt(3).x, both.Size().x, 0.01f);
    EXPECT_NEAR(both.CaretAt(mixed.size()).x, both.Size().x, 0.01f);
    const std::string answer = "דג 12";
    const TextLayout backwards(answer, Body());
    EXPECT_EQ(backwards.CaretAt(answer.size()).x, 0);
    EXPECT_EQ(backwards.OffsetAt({-5, 10}), answer.size());
    EXPECT_EQ(backwards.OffsetAt({backwards.Size().x + 5, 10}), 0u);
}

TEST(Text, FlagsFamiliesSkinTonesAndKeycapsAreOneGlyph) {
    const float one = WidthOf("🐉");
    for (const std::string text :
         {"🇫🇷", "👨‍👩‍👧", "👍🏽", "1️⃣", "🏴󠁧󠁢󠁥󠁮󠁧󠁿", "🧑🏽‍🚀"}) {
        const TextLayout layout(text, Body());
        EXPECT_NEAR(layout.Size().x, one, 0.05f * one) << text;
        DrawList list;
        layout.Draw(list);
        ASSERT_EQ(list.Quads().size(), 1u) << text;
        // From the colour font: a letter would be painted white, to be tinted (the family is grey).
        const Bitmap picture = list.Quads()[0].picture->paint();
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](Pixel pixel) { return pixel.a > 128 && pixel.g < 200; }))
            << text;
        // A caret goes before it or after it, not into it.
        EXPECT_EQ(layout.CaretAt(text.size() / 2).x, layout.Size().x) << text;
        EXPECT_EQ(layout.OffsetAt({0.4f * one, 12}), 0u) << text;
        EXPECT_EQ(layout.OffsetAt({0.6f * one, 12}), text.size()) << text;
    }
    // Among letters, in a line that measures what it draws.
    const std::string line = "Bo 🇫🇷 👍🏽!";
    EXPECT_NEAR(WidthOf(line), WidthOf("Bo ") + 2 * one + WidthOf(" !"), 0.05f * one);
    DrawList list;
    TextLayout(line, Body()).Draw(list);
    EXPECT_EQ(list.Quads().size(), 5u);
}

TEST(Text, LettersAreKernedAndMarksJoinTheirLetters) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    const TextLayout composed("e\u0301", Body());
    EXPECT_NEAR(composed.Size().x, WidthOf("é"), 0.01f);
    DrawList list;
    composed.Draw(list);
    EXPECT_EQ(list.Quads().size(), 1u);
}

TEST(Text, InlinePicturesTakeRoomAndScaleWithTheText) {
    const Picture coin = Swatch({});
    const TextRun runs[] = {{"win ", Body()}, {"", Body(), &coin, {40, 40}}, {"5", Body()}};
    const Vec2 size = TextLayout(runs).Size();
    EXPECT_NEAR(size.x, WidthOf("win ") + 40 + WidthOf("5"), 0.01f);
    EXPECT_EQ(size.y, 40);
    EXPECT_LT(Distance(TextLayout(runs, {.scale = 0.5f}).Size(), size / 2), 0.01f);
}

TEST(Text, InvisibleMarksTakeNoRoom) {
    EXPECT_EQ(TextLayout("\ufeffH\u2060\u00ad\x7f", Body()).Size(), TextLayout("H", Body()).Size());
}

TEST(Text, IsDrawnForTheRealPixelsAndSurvivesBrokenBytes) {
    const TextLayout layout("H∞→金\xff\xe9", Body());
    auto glyphHeight = [&](float pixelScale) {
        DrawList list;
        list.Reset(pixelScale);
        layout.Draw(list);
        EXPECT_EQ(list.Quads().size(), 6u);
        return list.Quads().front().picture->size.y;
    };
    EXPECT_GT(glyphHeight(3), 2.4f * glyphHeight(1));
}

TEST(Text, EmojiAreDrawnInTheirColoursOnTheLineOfTheText) {
    const TextStyle style{.font = LoadFont("Quicksand:bold"), .size = 20, .color = Black, .outline = 2};
    const TextLayout name("Zoë ", style), named("Zoë 🐉", style);
    EXPECT_EQ(named.Size().y, name.Size().y);
    const float width = named.Size().x - name.Size().x;
    EXPECT_GT(width, 0.9f * style.size);
    EXPECT_LT(width, 1.4f * style.size);
    EXPECT_NEAR(named.CaretAt(std::string_view("Zoë 🐉").size()).x, named.Size().x, 0.01f);

    DrawList list;
    list.Reset(2);
    named.Draw(list);
    // Each layer draws Z, o, ë and the dragon; the space draws nothing.
    ASSERT_EQ(list.Quads().size(), 8u);
    const DrawList::Quad &letter = list.Quads()[4], &dragon = list.Quads()[7], &dragonOutline = list.Quads()[3];
    EXPECT_LT(ColourfulShare(letter.picture->paint()), 0.01f);
    // In its own colours, not tinted by the text's black, and about as high as a line of the text.
    EXPECT_GT(ColourfulShare(dragon.picture->paint()), 0.5f);
    EXPECT_EQ(dragon.corners[0].color, (Pixel{255, 255, 255, 255}));
    EXPECT_GT(dragon.picture->size.y, 2 * 0.9f * style.size);
    EXPECT_LT(dragon.picture->size.y, 2 * 1.3f * style.size);
    const float top = dragon.corners[0].position.y, bottom = dragon.corners[2].position.y;
    const float letterTop = letter.corners[0].position.y, letterBottom = letter.corners[2].position.y;
    EXPECT_LT(top, letterTop);
    EXPECT_GT(bottom, letterBottom - 1);
    EXPECT_LT(std::abs((top + bottom) / 2 - (letterTop + letterBottom) / 2), 0.2f * style.size);
    // Its outline is its shape grown, in the outline's colour, not a blob of its colours.
    EXPECT_LT(ColourfulShare(dragonOutline.picture->paint()), 0.01f);
    EXPECT_EQ(dragonOutline.corners[0].color, (Pixel{0, 0, 0, 255}));
    EXPECT_GT(dragonOutline.picture->size.y, dragon.picture->size.y + 6);
    EXPECT_LT(dragonOutline.picture->size.y, dragon.picture->size.y + 12);

    // A shadow without an outline is its shape as it stands, as solid as the glyph.
    DrawList shaded;
    shaded.Reset(2);
    TextLayout("🐉", {.font = style.font, .size = 20, .shadow = {0, 2}}).Draw(shaded);
    ASSERT_EQ(shaded.Quads().size(), 2u);
    const Bitmap shadow = shaded.Quads()[0].picture->paint();
    EXPECT_EQ(shaded.Quads()[0].picture->size, dragon.picture->size);
    EXPECT_LT(ColourfulShare(shadow), 0.01f);
    EXPECT_EQ(std::ranges::max(shadow.pixels, {}, &Pixel::a).a, 255);

    // Above the size that the font was drawn at, it grows from it whole.
    DrawList large;
    large.Reset(8);
    named.Draw(large);
    const Picture& grown = *large.Quads().back().picture;
    EXPECT_NEAR(grown.size.y - 2, 4 * (dragon.picture->size.y - 2), 4);
    EXPECT_GT(ColourfulShare(grown.paint()), 0.5f);
}

TEST(Text, SymbolsArePicturesWhereTheyAskToBe) {
    const struct {
        const char* text;
        bool inColour;
    } cases[] = {
        // A symbol that only a colour font has is better in colour than a box.
        {"🐉", true},  {"🐉\ufe0e", true}, {"⚡", true},  {"⚡\ufe0e", false},
        {"⚔", false}, {"⚔\ufe0f", true}, {"★", false}, {"é", false},
    };
    for (const auto& [text, inColour] : cases) {
        DrawList list;
        TextLayout(text, Body()).Draw(list);
        ASSERT_EQ(list.Quads().size(), 1u) << text;
        EXPECT_EQ(ColourfulShare(list.Quads()[0].picture->paint()) > 0.5f, inColour) << text;
    }
}

}  // namespace

namespace {

using namespace engine;

// At every width, from too narrow for a letter to wide enough for all, a line that is too long keeps the most whole
// characters that fit with the ellipsis, and the ellipsis stands where the line ends: on the left of one that reads
// right to left. Its first character stays in any room, alone where it and the ellipsis do not fit together.
TEST(Text, ATextTooLongEndsInAnEllipsisAfterWholeCharacters) {
    const char* texts[] = {
        "Bartholomew Alexander Fitzgerald",
        "क्षत्रिय क्षमा स्त्री",                             // conjuncts
        "👋🏽👋🏿👋 waves 🇫🇷🇯🇵",  // emoji with skin tones, flags
        "אלכסנדר הגדול ממוקדון",
        "الإسكندر الأكبر المقدوني",  // right to left
        "ễ̃ṑ̂ a͆ͣb",                     // letters with stacked marks
    };
    for (const char* text : texts) {
        const std::vector<TextRun> runs{{text, Body()}};
        const std::vector<size_t> starts = CharacterStarts(text);
        const float full = TextLayout(text, Body()).Size().x;
        for (float width = 4; width < full + 20; width += 5) {
            const auto [layout, kept, cut] = EllipsizedLayout(runs, {}, width, 1);
            const std::string_view shown = std::string_view(text).substr(0, kept);
            EXPECT_EQ(cut, width < full) << text << " at " << width;
            if (!cut) continue;
            EXPECT_TRUE(std::ranges::binary_search(starts, kept)) << text << " is cut within a character at " << width;
            ASSERT_GE(kept, starts[1]) << text << " loses its first character at " << width;
            EXPECT_TRUE(kept == starts[1] || layout.Size().x <= width + 0.01f) << text << " at " << width;
            const bool ellipsized = TextLayout(std::string(shown) + "\u2026", Body()).Size().x <= width + 0.01f;
            // One more character would not fit.
            const size_t next = *std::ranges::upper_bound(starts, kept);
            if (next < std::string_view(text).size() && text[next - 1] != ' ') {
                const std::string longer = std::string(text).substr(0, next) + "\u2026";
                EXPECT_GT(TextLayout(longer, Body()).Size().x, width) << text << " could keep more at " << width;
            }
            const std::vector<size_t> order = layout.OffsetsLeftToRight(0);
            ASSERT_FALSE(order.empty());
            EXPECT_EQ(std::ranges::find(order, shown.size()) != order.end(), ellipsized) << text << " at " << width;
            if (!ellipsized) continue;
            const size_t ellipsis = layout.ReadsRightToLeft() ? order.front() : order.back();
            EXPECT_EQ(ellipsis, shown.size()) << text << " at " << width << ": the ellipsis is not at the line's end";
        }
    }
}

}  // namespace
