#include "core/BigNumber.h"
#include "engine/base/Record.h"
#include "support/Allocations.h"

#include <gtest/gtest.h>

#include <cmath>

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of BigNumber.
void PrintTo(const BigNumber& number, std::ostream* out) { *out << number.ToScientific(); }

TEST(BigNumber, WholeNumbersSurviveRounding) {
    for (int n = -20000; n <= 20000; ++n) {
        ASSERT_EQ(BigNumber(n).ToInt(), n);
        ASSERT_EQ(BigNumber(n).Floor().ToInt(), n);
        ASSERT_EQ(BigNumber(n).Ceil().ToInt(), n);
        // The remainder is read through Value because == would forgive a small rounding error.
        ASSERT_EQ((BigNumber(n + 115) - 115 - n).Value(), 0) << n;
    }
}

TEST(BigNumber, AddsWithinFourteenDigits) {
    // Terms 14 powers of ten apart still add up; at 15 apart the smaller one is dropped, though a
    // double could hold 1e15 + 1.
    EXPECT_EQ((BigNumber(1e14) + 1).ToDouble(), 1e14 + 1);
    EXPECT_EQ((BigNumber(1e15) + 1).ToDouble(), 1e15);
    EXPECT_EQ((1 + BigNumber(1e15)).ToDouble(), 1e15);
    EXPECT_EQ(BigNumber(3) - 5, -2);
    EXPECT_EQ(BigNumber(-3) - 5, -8);
    // 1 - 0.9 leaves 0.1 at Length 500, which is brought back to 1 at Length 499.
    EXPECT_EQ(BigNumber(1, 500) - BigNumber(9, 499), BigNumber(1, 499));
    EXPECT_EQ(BigNumber(1, 2) - BigNumber(1, 500), BigNumber(-1, 500));
    // Zero has Length 0, 20 above that of 1e-20, yet the rule that drops the smaller term must not
    // swallow the only real one.
    EXPECT_EQ(BigNumber() + 1e-20, 1e-20);
    // Terms that cancel leave a plain zero, without the old Length of 400.
    EXPECT_EQ((BigNumber(5, 400) - BigNumber(5, 400)).Length(), 0);
}

TEST(BigNumber, ComparesAcrossSignsAndExponents) {
    // Strictly rising, so comparing the indices gives the right answer for each pair. Among
    // negatives the larger Length is the smaller number, and 0 lies below 1e-30 although its
    // Length is greater.
    const std::vector<BigNumber> rising = {{-1, 400}, -1000, -999, -0.001, 0, 1e-30, 999, 1000, {1, 400}};
    for (size_t i = 0; i < rising.size(); ++i)
        for (size_t j = 0; j < rising.size(); ++j) {
            EXPECT_EQ(rising[i] < rising[j], i < j) << i << " " << j;
            EXPECT_EQ(rising[i] >= rising[j], i >= j) << i << " " << j;
        }
    // A difference of 5e-11 counts as equal for == and <, and only ExactLess sees it.
    EXPECT_EQ(BigNumber(1), 1.00000000005);
    EXPECT_FALSE(BigNumber(1) < 1.00000000005);
    EXPECT_TRUE(BigNumber::ExactLess(1, 1.00000000005));
}

TEST(BigNumber, RoundsHalvesToEven) {
    EXPECT_EQ(BigNumber(2.5).Round(), 2);
    EXPECT_EQ(BigNumber(3.5).Round(), 4);
    EXPECT_EQ(BigNumber(-2.5).Round(), -2);
    // At Length 20 the five decimals of 1.23456 are all whole digits, so there is nothing to
    // round.
    EXPECT_EQ(BigNumber(1.23456, 20).Round(), BigNumber(1.23456, 20));
    EXPECT_EQ(BigNumber(1.2).Ceil(), 2);
    // Even a fraction far below the tolerance of == lifts the result to 1.
    EXPECT_EQ(BigNumber(1e-20).Ceil(), 1);
    EXPECT_EQ(BigNumber(-1.2).Floor(), -2);
}

TEST(BigNumber, PowersAndLogarithms) {
    // A negative base takes only the whole part of the exponent: -2 to the 3.7 is counted as -2 to
    // the 3, which is -8. The last rows have results outside the range of a double, such as the
    // root of 4e1000, 2e500.
    const struct {
        BigNumber x;
        double y;
        BigNumber expected;
    } cases[] = {{0, 5, 1},
                 {7, 0, 1},
                 {2, 10, 1024},
                 {2, -1, 0.5},
                 {10, 0.5, std::sqrt(10)},
                 {-2, 3.7, -8},
                 {0.5, 2.5, std::pow(0.5, 2.5)},
                 {1.075, 1000, std::pow(1.075, 1000)},
                 {BigNumber(4, 1000), 0.5, BigNumber(2, 500)},
                 {BigNumber(4, -1000), 0.5, BigNumber(2, -500)},
                 {100, 1e6, BigNumber(1, 2'000'000)}};
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(BigNumber::Pow(x, y), expected) << y;

    EXPECT_EQ(BigNumber::Log(125, 5), 3);
    // 1.075 to the 20000 is about 1e628, so the logarithm has to be built from Value and Length,
    // not from a double.
    EXPECT_NEAR(BigNumber::Log(BigNumber::Pow(1.075, 20000), 1.075), 20000, 1e-6);
    // These bases are answered with 0, as is a negative number below, so a caller can't tell such
    // a 0 from the logarithm of 1.
    for (double base : {1.0, 0.5, -2.0}) EXPECT_EQ(BigNumber::Log(100, base), 0);
    EXPECT_EQ(BigNumber::Log(-1, 10), 0);
}

TEST(BigNumber, ExtremesStayFinite) {
    // Beyond the range of a double the Value stays and the Length is held at 308. That alone isn't
    // enough for 5e308, which is above the largest double, about 1.8e308, and must still come out
    // finite.
    EXPECT_DOUBLE_EQ(BigNumber(1.5, 400).ToDouble(), 1.5e308);
    EXPECT_TRUE(std::isfinite(BigNumber(5, 308).ToDouble()));
    EXPECT_EQ(BigNumber(1e20).ToInt(), INT32_MAX);
    EXPECT_EQ(BigNumber(-1e20).ToInt(), INT32_MIN);
    EXPECT_EQ(BigNumber(NAN), 0);
    EXPECT_EQ(BigNumber(INFINITY).Length(), 308);
    EXPECT_EQ(BigNumber(5) / 0, 0);
    // The two Lengths add up to more than an int holds; a sum that wrapped round would make the
    // product tiny.
    EXPECT_GT(BigNumber(1, INT32_MAX) * BigNumber(1, INT32_MAX), BigNumber(1, 1000));
}

TEST(BigNumber, ReadsTexts) {
    // The part before the E may have several digits: 12.5E3 is 12500. 3E900 would be infinite if
    // it were read through a double.
    const std::pair<const char*, BigNumber> cases[] = {{"", 0},
                                                       {"0", 0},
                                                       {"0.0E5", 0},
                                                       {"150", 150},
                                                       {"015", 15},
                                                       {"12.5E3", 12500},
                                                       {"1.5E+30", 1.5e30},
                                                       {"0.00123", 0.00123},
                                                       {"-12.5", -12.5},
                                                       {"1,250.5", 1250.5},
                                                       {"12.5e2", 1250},
                                                       {"2E-3", 0.002},
                                                       {"3E900", BigNumber(3, 900)}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(BigNumber(std::string_view(text)), expected) << text;
    for (std::string_view text : {"abc", "1E", "E5", "1.2.3", "inf"})
        EXPECT_THROW(BigNumber{text}, std::invalid_argument) << text;
}

TEST(BigNumber, ShowsShortForms) {
    // The group of three digits is chosen before rounding, so 999999 stays in K and shows as
    // 1000K. 1.2345e15 is in group 5, the first after T, and gets aa.
    const std::pair<BigNumber, const char*> cases[] = {
        {0, "0"},          {5, "5"},        {0.5, "0.5"},    {12.5, "12.5"},        {100, "100"},
        {999, "999"},      {1000, "1.00K"}, {1234, "1.23K"}, {12345, "12.3K"},      {123456, "123K"},
        {999999, "1000K"}, {1e6, "1.00M"},  {1e12, "1.00T"}, {1.2345e15, "1.23aa"}, {1e30, "1.00af"},
        {-1234, "-1.23K"}, {-0.0001, "0"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(number.MinifyFormat(3), text);
    // From group 5 on, letters count in steps of 26: group 265 is 260 past aa, ten full steps,
    // which gives ka.
    const std::pair<int, const char*> suffixes[] = {{0, ""},     {4, "T"},    {30, "az"},   {31, "ba"},
                                                    {265, "ka"}, {654, "yz"}, {655, "aza"}, {681, "aaa"}};
    for (const auto& [group, name] : suffixes) EXPECT_EQ(BigNumber::GetSuffixes(group), name);
    EXPECT_EQ(BigNumber(0.1234).ToPercent(3), "12.3%");
    EXPECT_EQ(BigNumber(1.5e10).ToScientific(), "1.5E+10");
}

// Gold and damage are reckoned many times a frame, for days on end.
TEST(BigNumber, ArithmeticAllocatesNothing) {
    BigNumber total = 1;
    bool ordered = true;
    const AllocationCount allocations;
    // A huge, a negative, a plain, a zero and a tiny number, so that special cases are counted
    // too.
    for (const BigNumber x : {BigNumber(1.5, 400), BigNumber(-2.5), BigNumber(115), BigNumber(), BigNumber(7, -300)}) {
        total += x * 3 - x / 7 + BigNumber::Pow(x, 1.5) + x.Round() + x.Floor() - x.Ceil();
        total = BigNumber::Max(total, x) / (1 + BigNumber::Log(BigNumber::Min(x, 1e6), 1.075));
        ordered = ordered && (x <= total || x > total) && !BigNumber::ExactLess(x, x);
        total *= 1 + x.ToDouble() + x.ToInt() - x.Cut(3) + x.TooBigDifferent(total);
    }
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(ordered);
    EXPECT_TRUE(std::isfinite(total.Value()));

    // Showing a number is another matter, and the count sees it.
    const AllocationCount shown;
    // The forty zeros are too long for the buffer inside a string, so this must allocate. The
    // short 12 alone might not, and would prove nothing about the counter.
    EXPECT_EQ(std::string(40, '0') + BigNumber(12).MinifyFormat(), std::string(40, '0') + "12");
    EXPECT_GT(shown.Count(), 0);
}

TEST(BigNumber, IsStoredAsItStands) {
    EXPECT_EQ(engine::ToJson(BigNumber(1234)), R"({"Value":1.234,"Length":3})");
    // Reading doesn't normalize: 15 with Length 2 stays so and doesn't become 1.5 with Length 3.
    EXPECT_EQ(engine::FromJson<BigNumber>(R"({"Value":15.0,"Length":2})").Value(), 15);
}
