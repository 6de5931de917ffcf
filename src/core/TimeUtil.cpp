/*
 * Reads a count of seconds or milliseconds from text, and measures the unsigned gap between two
 * times.
 */
#include "core/TimeUtil.h"

#include "core/Format.h"

#include <cmath>

DateTime TimeUtil::Str2Time(std::optional<std::string_view> s) {
    if (!s) return DateTime::Now();
    // Unreadable text counts as 0 and so gives initTime.
    const int64_t count = Strings::ParseLong(*s).value_or(0);
    return s->size() > 10 ? MillisToTime(count) : SecondsToTime(count);
}

double TimeUtil::GetDiffSeconds(DateTime time, DateTime now) { return std::abs((now - time).TotalSeconds()); }
