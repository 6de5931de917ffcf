
/*
 * Compares the game's text helpers with exact strings, so spaces and colour tags matter as much as
 * the numbers. The cases sit at the edges where the wording changes.
 */
#include "AppTest.h"

namespace {

using Texts = GameFixture;

TEST_F(Texts, NumbersStandBetweenTheirSymbols) {
    // A "%" on the right multiplies by 100, so 0.25 reads 25%, while a "0" there leaves the
    // fraction and is not printed itself. For an artifact the "x" moves behind the number, and
    // showAdd puts a plus in front.
    const struct {
        double value;
        const char *left, *right;
        bool artifact, showAdd;
        const char* expected;
    } cases[] = {
        {0.25, "", "%", false, false, "25%"},
        {0.25, "+", "0", false, false, "+0.25"},
        {1500, "x", "", false, false, "x1.50K"},
        {2, "x", "", true, false, "2x"},
        {2, "x", "", true, true, "+2x"},
        {0.00002, "+", "%", true, true, "+0.002%"},
        // A multiplier just above 1 shows how far above, rather than reading as no bonus at all.
        {1.001, "x", "", false, false, "x1.001"},
        {1.0004, "x", "", false, false, "x1.0004"},
        {1.1, "x", "", false, false, "x1.1"},
        {1, "x", "", false, false, "x1"},
        {1.001, "x", "", true, false, "1.001x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UICommonFunc::FormatValueWithSymbol(BigNumber(c.value), c.left, c.right, -1, c.artifact, c.showAdd),
                  c.expected);
    }
    EXPECT_EQ(UICommonFunc::GetColorString({1, 0, 0}, "12"), "<font color=\"#FF0000\">12</font>");
}

TEST_F(Texts, ASuitColoursTheStepsItHasReached) {
    CalcUtil::I().PetAdditionColor = "[c]";
    // The second argument below is matched with the first number of a step, not with the second: 3
    // colours all three steps, where 3 against 2, 4 and 6 would colour just one.
    const SuitStepPropInfo steps[] = {{1, 2, 0.1f}, {2, 4, 0.2f}, {3, 6, 0.5f}};
    EXPECT_EQ(UICommonFunc::GetsSuitNum(steps, 0), "(2 / 4 / 6) ");
    EXPECT_EQ(UICommonFunc::GetsSuitNum(steps, 3), "[c](2[/color] [c]/4[/color] [c]/ 6)[/color] ");
    EXPECT_EQ(UICommonFunc::GetSuitValue(steps, 1, "+", "%"), "[c]+10%[/color] /+20% /+50% ");
}

TEST_F(Texts, AChatMessageTellsItsAge) {
    BLocalization::Init("language/Language", "language/languageKV", "language", 1);
    BLocalization::SetLanguage(1);
    // Ages are cut down, not rounded: 239 minutes are 3.98 hours and read 3h. The age of -90 is a
    // message dated ahead of the clock.
    for (const auto& [minutes, expected] :
         {std::pair{-90, "Just now"}, {4, "Just now"}, {5, "5m ago"}, {239, "3h ago"}, {2900, "2d ago"}}) {
        EXPECT_EQ(UICommonFunc::ParseChatTime(DateTime::Now().AddSeconds(-60.0 * minutes)), expected);
    }
}

}  // namespace
