#include <gtest/gtest.h>

#include <utf8cpp/utf8.h>

#include "engine/text/Carets.h"

namespace {

using namespace engine;

TextStyle Body() { return {.font = LoadFont("Quicksand:bold"), .size = 20}; }

bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }

// A text with a bar where the caret is, in the order it is stored: the text without the bar, and the caret.
std::pair<std::string, size_t> Split(std::string_view marked) {
    const size_t at = marked.find('|');
    return {std::string(marked.substr(0, at)) + std::string(marked.substr(at + 1)), at};
}

// The line as it is shown from left to right, with a bar where the caret stands.
std::string ShownWithCaret(const std::string& text, Caret caret) {
    const TextLayout layout(text, Body());
    const float x = CaretRect(layout, caret).x;
    std::string shown;
    bool placed = false;
    for (const TextLayout::Shown& each : layout.ShownLeftToRight(0)) {
        if (!placed && Near(x, each.left)) shown += '|', placed = true;
        shown += text.substr(each.offset, each.end - each.offset);
    }
    if (!placed && Near(x, layout.LineArea(0).MaxX())) shown += '|';
    return shown;
}

// The lines of these tests: a base that reads right to left with numbers and Latin, one that reads left to right with
// Hebrew and Arabic, numbers among Hebrew words.
const char* const mixedLines[] = {
    "مرحبا 123 abc", "abc שלום", "abc של", "שלב 12 מתוך 40", "Zoë: مرحبا 2027", "דרקון Dragon קטן", "ok", "שלום",
};

TEST(Caret, StandsWhereTheNextLetterGoes) {
    const struct {
        const char *marked, *shown;
        bool after = true;
    } cases[] = {
        // Typed one letter at a time into a line that reads right to left: numbers and Latin grow to the right.
        {"مرحبا 1|", "1| ابحرم"},
        {"مرحبا 12|", "12| ابحرم"},
        {"مرحبا 123 a|", "a| 123 ابحرم"},
        {"مرحبا 123 ab|", "ab| 123 ابحرم"},
        {"مرحبا 123 abc|", "abc| 123 ابحرم"},
        // In a line that reads left to right, Hebrew grows to the left.
        {"abc של|", "abc |לש"},
        {"abc שלו|", "abc |ולש"},
        {"abc ש|לום", "abc םול|ש"},
        {"Zoë: مرحبا 2027|", "Zoë: 2027| ابحرم"},
        // Where runs meet, beside the character before the caret, or before the one after it.
        {"abc |שלום", "abc |םולש"},
        {"abc |שלום", "abc םולש|", false},
        {"مرحبا |123 abc", "abc 123| ابحرم"},
        {"مرحبا |123 abc", "abc |123 ابحرم", false},
        {"שלב |12 מתוך 40", "40 ךותמ 12| בלש"},
        {"שלב |12 מתוך 40", "40 ךותמ |12 בלש", false},
        {"שלב 12| מתוך 40", "40 ךותמ 12| בלש"},
        {"דרקון Dragon| קטן", "ןטק Dragon| ןוקרד"},
        {"דרקון |Dragon קטן", "ןטק |Dragon ןוקרד", false},
        // Both ends, with either side.
        {"|مرحبا 123 abc", "abc 123 ابحرم|"},
        {"|abc שלום", "|abc םולש"},
        {"abc שלום|", "abc |םולש"},
        {"abc שלום|", "abc |םולש", false},
        {"ok|", "ok|", false},
        {"|שלום", "םולש|", false},
    };
    for (const auto& [marked, shown, after] : cases) {
        const auto [text, offset] = Split(marked);
        EXPECT_EQ(ShownWithCaret(text, {offset, after}), shown) << marked << (after ? "" : " before");
    }
}

// Typed one at a time, each letter or digit of a word appears where the caret stood: what is left of it stays, and it
// begins there. A space takes its direction from what comes after it, and may go elsewhere.
TEST(Caret, EachTypedLetterAppearsAtTheCaret) {
    for (const std::string typed : {"مرحبا 123 abc", "abc שלום", "שלב 12", "Zoë: مرحبا 2027", "דרקון Dragon קטן"}) {
        std::string text;
        for (size_t at = 0; at < typed.size();) {
            size_t end = at + 1;
            while (end < typed.size() && (typed[end] & 0xc0) == 0x80) ++end;
            const float caret = CaretRect(TextLayout(text, Body()), {text.size(), true}).x;
            text += typed.substr(at, end - at);
            const TextLayout layout(text, Body());
            for (const TextLayout::Shown& each : layout.ShownLeftToRight(0)) {
                // Pairs of letters may be kerned.
                if (each.offset == at && at > 0 && typed[at] != ' ' && typed[at - 1] != ' ') {
                    EXPECT_NEAR(each.left, caret, 0.5f) << text;
                }
            }
            at = end;
        }
    }
}

// Each press of an arrow moves the caret one character on the screen that way, beside the character passed, until
// the line's end; from one end it reaches every place between characters.
TEST(Caret, ArrowsMoveOneCharacterOnTheScreen) {
    for (const std::string text : mixedLines) {
        const TextLayout layout(text, Body());
        std::vector<float> sides;
        for (const TextLayout::Shown& each : layout.ShownLeftToRight(0)) sides.push_back(each.left);
        sides.push_back(layout.LineArea(0).MaxX());
        for (const int step : {-1, 1}) {
            for (const Caret start : {Caret{0, true}, Caret{text.size(), true}}) {
                Caret caret = start;
                float x = CaretRect(layout, caret).x;
                const auto first = std::ranges::find_if(sides, [&](float side) { return Near(side, x); });
                ASSERT_NE(first, sides.end()) << text;
                auto expected = first;
                int presses = 0;
                while (const std::optional<Caret> moved = CaretMoved(layout, caret, step)) {
                    ASSERT_LT(++presses, 40) << text;
                    expected = step > 0 ? expected + 1 : expected - 1;
                    ASSERT_TRUE(expected >= sides.begin() && expected < sides.end()) << text << " went too far";
                    x = CaretRect(layout, *moved).x;
                    EXPECT_NEAR(x, *expected, 0.01f) << text << " step " << step << " press " << presses;
                    caret = *moved;
                }
                EXPECT_EQ(expected, step > 0 ? sides.end() - 1 : sides.begin()) << text << " stopped early";
            }
        }
    }
    // Beyond the end of a line, on to the next.
    const TextLayout lines("ab\nשל", Body());
    EXPECT_EQ(CaretMoved(lines, {2, true}, 1), (Caret{3, false}));
    EXPECT_EQ(CaretMoved(lines, {2, true}, -1), (Caret{1, false}));
    EXPECT_EQ(CaretMoved(lines, {3, false}, -1), (Caret{5, true})) << "Left goes on through Hebrew";
    EXPECT_EQ(CaretMoved(lines, {3, false}, 1), (Caret{2, true})) << "Right goes back to the line before";
    EXPECT_EQ(CaretMoved(lines, {7, true}, -1), std::nullopt);
}

// Through a text broken into lines in every width, the arrow that points the way it reads goes through every
// character once, from its first line to its last, and the other arrow goes back the same way.
TEST(Caret, ArrowsGoOnFromLineToLine) {
    for (const std::string text : {"one two three four", "שלום לכם חברים יקרים"}) {
        const int onwards = text[0] == 'o' ? 1 : -1;
        const size_t characters = utf8::distance(text.begin(), text.end());
        for (float width = 40; width <= 260; width += 10) {
            const TextLayout layout(text, Body(), {.width = width, .wrap = true});
            for (const int step : {onwards, -onwards}) {
                Caret caret = step == onwards ? Caret{0, false} : Caret{text.size(), true};
                size_t presses = 0;
                while (const std::optional<Caret> moved = CaretMoved(layout, caret, step)) {
                    EXPECT_TRUE(step == onwards ? moved->offset > caret.offset : moved->offset < caret.offset)
                        << text << " in " << width << " at " << caret.offset;
                    caret = *moved;
                    if (++presses > characters) break;
                }
                EXPECT_EQ(presses, characters) << text << " in " << width << " step " << step;
                EXPECT_EQ(caret.offset, step == onwards ? text.size() : 0) << text << " in " << width;
            }
        }
    }
}

TEST(Caret, APressPutsItBesideTheLetterPressed) {
    for (const std::string text : mixedLines) {
        const TextLayout layout(text, Body());
        for (const TextLayout::Shown& each : layout.ShownLeftToRight(0)) {
            const float width = each.right - each.left, y = layout.LineArea(0).Center().y;
            const Caret left = CaretNear(layout, {each.left + 0.3f * width, y});
            const Caret right = CaretNear(layout, {each.left + 0.7f * width, y});
            EXPECT_NEAR(CaretRect(layout, left).x, each.left, 0.01f) << text << " at " << each.offset;
            EXPECT_NEAR(CaretRect(layout, right).x, each.right, 0.01f) << text << " at " << each.offset;
            // Beside that very character: the caret is at its start or at its end.
            for (const Caret caret : {left, right})
                EXPECT_TRUE(caret.offset == each.offset || caret.offset == each.end);
        }
        EXPECT_NEAR(CaretRect(layout, CaretNear(layout, {-20, 10})).x, 0, 0.01f) << text;
        EXPECT_NEAR(CaretRect(layout, CaretNear(layout, {900, 10})).x, layout.Size().x, 0.01f) << text;
    }
}

}  // namespace
