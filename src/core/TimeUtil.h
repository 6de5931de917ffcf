#pragma once

#include "core/DateTime.h"

// Calendar days, differences, and counts since 1970. The epoch is taken as a local time: no zone shift is applied.
class TimeUtil {
public:
    static constexpr DateTime initTime = DateTime::FromTicks(719'162 * TimeSpan::TicksPerDay, true);

    static int64_t TimeToMillis(DateTime time) { return (time - initTime).Ticks() / TimeSpan::TicksPerMillisecond; }
    // The Unix time.
    static int64_t TimeToMillis() { return TimeToMillis(DateTime::UtcNow()); }
    static DateTime SecondsToTime(int64_t s) { return initTime.AddSeconds(static_cast<double>(s)); }
    static DateTime MillisToTime(int64_t s) { return initTime.AddMilliseconds(static_cast<double>(s)); }
    // A count of seconds, or of milliseconds when it has more than ten characters. No text at all means now.
    static DateTime Str2Time(std::optional<std::string_view> s);

    // Never negative, whichever comes first.
    static double GetDiffSeconds(DateTime time, DateTime now = DateTime::Now());
    // The midnight that follows.
    static DateTime GetNextDay(DateTime time = DateTime::Now()) { return time.AddDays(1).Date(); }
    static bool CheckIsSameDay(DateTime d1, DateTime d2) { return d1.Date() == d2.Date(); }
};
