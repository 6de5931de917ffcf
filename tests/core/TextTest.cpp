/*
 * Checks text lookup by key and language, the choice of a language from the device, and the
 * formatting of times, counts and placeholders. Localization keeps its table and current language
 * in static state, so the fixture loads the same small table and selects language 1 before each of
 * its tests. The timer tests need that table as well, because the unit letters come from its rows.
 */
#include "core/BLocalization.h"
#include "core/BStorage.h"
#include "core/NumberFormatter.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

namespace {

class Texts : public testing::Test {
protected:
    // The table is untidy on purpose: mixed line ends, spaces around a key, a row without a key,
    // an empty cell, and rows with fewer cells than the header.
    Texts() {
        BLocalization::ParseTable(
            "key\ten\tzh\tes\r\n\tEnglish\t中文\n"
            " Greeting \tHello<br/>{0}\t你好\n\tskipped\nBlank\tSome\t\tAlgo\nDay\td\nHour\th\nMinute\tm\nSecond\ts\n");
        BLocalization::SetLanguage(1);
    }
};

}  // namespace

TEST_F(Texts, FallBackToTheFirstLanguageAndThenToTheKey) {
    EXPECT_EQ(BLocalization::Local("Greeting", "Ann"), "Hello\nAnn");
    BLocalization::SetLanguage(2);
    EXPECT_EQ(BLocalization::Local("Greeting"), "你好");
    // The cell for language 2 is there but empty, and that counts as a translation: no fallback to
    // "Some".
    EXPECT_EQ(BLocalization::Local("Blank"), "");
    BLocalization::SetLanguage(3);
    // The table has no language 9, so the choice stays at 3, as "Algo" shows below.
    BLocalization::SetLanguage(9);
    EXPECT_EQ(BLocalization::Local("Blank"), "Algo");
    EXPECT_EQ(BLocalization::Local("Day"), "d");
    // A key that is not in the table serves as the pattern itself, placeholders included, and is
    // noted as missing.
    EXPECT_EQ(BLocalization::Local("lost {0}", 1), "lost 1");
    EXPECT_EQ(BLocalization::MissingKeys(), std::vector<std::string>{"lost {0}"});
    EXPECT_THROW(BLocalization::ParseTable("k\ten\n\tEnglish\na\t1\na\t2"), std::runtime_error);
}

TEST_F(Texts, TheDeviceChoosesOnlyOnTheFirstRun) {
    // 40 is listed under both 2 and 3; the entry for 2 wins.
    BLocalization::ParseLanguageMap(R"({"3":[34],"2":[40],"3":[40]})");
    platform::Device::I().SetLocale("zh_CN.UTF-8");
    BLocalization::SetLanguage(BLocalization::GetCurrentLanguage());
    EXPECT_EQ(BLocalization::CurrentLanguageId(), 2);
    platform::Device::I().SetLocale("es_ES");
    EXPECT_EQ(BLocalization::GetCurrentLanguage(), 2);

    // With the storage emptied the device is asked again, and a locale that the map does not cover
    // gives language 1.
    BStorage::I().clear();
    platform::Device::I().SetLocale("fi_FI");
    EXPECT_EQ(BLocalization::GetCurrentLanguage(), 1);
}

TEST_F(Texts, TimersShowTheTwoLargestUnitsThatAreNotZero) {
    // Fractions are cut and negative times count as zero. 3725 is 1h 2m 5s, and the third unit is
    // dropped; 86405 is one day and 5 seconds, and the empty hours and minutes between are passed
    // over.
    const std::pair<double, const char*> cases[] = {{-5, "0s"},      {0.4, "0s"},      {2.5, "2s"},     {3600, "1h"},
                                                    {3725, "1h 2m"}, {86405, "1d 5s"}, {90061, "1d 1h"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(NumberFormatter::ConvertTimeToString(seconds), text);
    // With hours as the largest unit, days are folded into them: 93784 = 26 * 3600 + 3 * 60 + 4.
    EXPECT_EQ(NumberFormatter::ConvertTimeToString(93784, TimeSuffix::h, TimeSuffix::s, 3), "26h 3m 4s");
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(90061), "25:01:01");
    EXPECT_EQ(NumberFormatter::ConvertTimeToHoursMinuteSeconds(-1), "00:00:00");
}

TEST(NumberFormatter, DiamondsAreShownInFullBelowAMillion) {
    // 999999.9 is cut, not rounded, or it would show a million in the long form.
    const std::pair<double, const char*> cases[] = {
        {999, "999"}, {1005, "1 005"}, {999999.9, "999 999"}, {2.5e6, "2.50M"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(NumberFormatter::MinifySuperCashValue(count), text);
}

TEST(Format, FillsPlaceholdersAndSurvivesBadPatterns) {
    EXPECT_EQ(Format("{1}-{0:D2} {{{2:F1}}}", 7, "x", 2.26), "x-07 {2.3}");
    // Noise from binary fractions must not show: 0.1 + 0.2 prints as 0.3, and a value that rounds
    // to zero loses its minus sign.
    EXPECT_EQ(Format("{0} {1} {2} {3:0.##} {4:0.00}", 0.1 + 0.2, 1.1f, -0.0, 1.5, -0.001), "0.3 1.1 0 1.5 0.00");
    EXPECT_EQ(Format("{1} {name} {0", 1), "{1} {name} {0");
}
