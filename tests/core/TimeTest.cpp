/*
 * Checks how dates are printed, parsed, moved and compared. The tests that depend on the zone
 * first set a simulated clock to the start of 2024 in UTC with an offset of their choice, so the
 * results do not depend on the machine. That clock is shared, and a new call to SimulateZone
 * replaces the zone for the lines after it.
 */
#include "core/TimeUtil.h"
#include "engine/base/WallClock.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t NewYear2024 = 1'704'067'200;

void SimulateZone(int offsetSeconds) {
    engine::WallClock::I().Simulate(NewYear2024 * TimeSpan::TicksPerSecond, offsetSeconds);
}

}  // namespace

TEST(DateTime, LocalTimesAreStoredWithTheirOffset) {
    // Three and a half hours behind UTC, so local time is still 20:30 on Sunday, the last day of
    // 2023.
    SimulateZone(-(3 * 3600 + 1800));
    const DateTime now = DateTime::Now().AddMilliseconds(250);
    EXPECT_EQ(now.ToIsoString(), "2023-12-31T20:30:00.25-03:30");
    EXPECT_EQ(now.DayOfWeek(), 0);
    EXPECT_EQ(DateTime::Parse(now.ToIsoString()), now);
    // Milliseconds count from the UTC epoch, so the zone does not shift them.
    EXPECT_EQ(TimeUtil::TimeToMillis(), NewYear2024 * 1000);

    SimulateZone(8 * 3600);
    // 20:30 at -03:30 is midnight UTC, which is 08:00 in the zone now simulated. A text without an
    // offset, as in the last case, is taken as local time unchanged.
    EXPECT_EQ(DateTime::Parse("2023-12-31T20:30:00-03:30"), DateTime(2024, 1, 1, 8));
    EXPECT_EQ(DateTime::Parse("2024-01-01T00:00:00Z"), DateTime(2024, 1, 1, 8));
    EXPECT_EQ(DateTime::Parse("2024/1/2 3:04"), DateTime(2024, 1, 2, 3, 4));
}

TEST(DateTime, NeverAndForEverAreKeptInEveryZone) {
    SimulateZone(8 * 3600);
    EXPECT_EQ(DateTime::MinValue().ToIsoString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::MaxValue().ToIsoString(), "9999-12-31T23:59:59.9999999");
    // Converted to this zone it would be 13:00 on the first day; the smallest date is recognised
    // before its offset is applied.
    EXPECT_EQ(DateTime::TryParse("0001-01-01T00:00:00-05:00"), DateTime::MinValue());
    EXPECT_EQ(DateTime::Parse(DateTime::MaxValue().ToIsoString()), DateTime::MaxValue());
    // Steps far beyond the range stop at its ends instead of overflowing.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::Now().AddSeconds(-1e18), DateTime::MinValue());
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // Besides plain nonsense: 29 February outside a leap year, hour 24, an hour without minutes,
    // and a valid date with a letter after it.
    for (const char* text : {"", "soon", "2023-02-29", "2024-13-01", "2024-01-01 24:00", "2024-01-01T10", "2024-01-01x",
                             "99999999999-01-01"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(TimeUtil, CountsAndCalendarDays) {
    const DateTime lastSecond(2023, 12, 31, 23, 59, 59);
    EXPECT_EQ(TimeUtil::GetNextDay(lastSecond), DateTime(2024, 1, 1));
    EXPECT_TRUE(TimeUtil::CheckIsSameDay(lastSecond, DateTime(2023, 12, 31)));
    EXPECT_FALSE(TimeUtil::CheckIsSameDay(lastSecond, lastSecond.AddSeconds(1)));
    EXPECT_EQ(TimeUtil::GetDiffSeconds(lastSecond.AddSeconds(5), lastSecond), 5);

    // The size of the number decides its unit: the ten digits here are seconds, the thirteen below
    // are milliseconds. Unreadable text gives initTime, and a number too large for a date gives
    // the last one.
    EXPECT_EQ(TimeUtil::Str2Time("1704067200"), DateTime(2024, 1, 1));
    EXPECT_EQ(TimeUtil::Str2Time("1704067200001"), DateTime(2024, 1, 1).AddMilliseconds(1));
    EXPECT_EQ(TimeUtil::Str2Time("junk"), TimeUtil::initTime);
    EXPECT_EQ(TimeUtil::Str2Time("9223372036854775807"), DateTime::MaxValue());
}
