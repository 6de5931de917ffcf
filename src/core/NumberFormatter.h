#pragma once

#include "core/DateTime.h"

#include <string>

// Units of time, largest first.
enum class TimeSuffix { d, h, m, s };

// The names of the units of time in the current language.
class BGlobalString {
public:
    static std::string Day();
    static std::string Hour();
    static std::string Minute();
    static std::string Second();
};

// The short texts in which the interface shows plain numbers and durations.
class NumberFormatter {
public:
    // "1.23K", by the same rule as BigNumber.
    static std::string Minify(double num, int roundNum = 3);
    static std::string MinifyFormat(double num, int roundNum = 3) { return Minify(num, roundNum); }
    // The diamond counter: "12 345", and the short form from a million up.
    static std::string MinifySuperCashValue(double num);

    // Keeps that many significant digits of a large number, and one decimal fewer than that of a small one.
    static double RoundDigits(double d, int digits);
    static double Round(double d);
    static bool Almost(double d, int num);

    // "25:01:01". Negative times count as zero, here and below.
    static std::string ConvertTimeToHoursMinuteSeconds(int64_t seconds);
    static std::string ConvertTimeToHoursMinuteSeconds(TimeSpan time);

    // "1h 2m": the largest units that are not zero. roundLowestSuffix rounds to the nearest minSuffix first.
    static std::string ConvertTimeToString(double seconds, TimeSuffix maxSuffix = TimeSuffix::d,
                                           TimeSuffix minSuffix = TimeSuffix::s, int timeSuffixCount = 2,
                                           bool roundLowestSuffix = false);
    static std::string ConvertTimeToString(TimeSpan timeSpan, TimeSuffix maxSuffix = TimeSuffix::d,
                                           TimeSuffix minSuffix = TimeSuffix::s, int timeSuffixCount = 2,
                                           bool roundLowestSuffix = false);

private:
    static std::string GetLocalizedSuffix(TimeSuffix suffix);
};
