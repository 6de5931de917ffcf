/*
 * Turns plain numbers and durations into the short texts of the interface. A TimeSpan is first cut
 * to whole seconds by WholeSeconds, then split by division, with the unit names fetched through
 * BGlobalString. The table of units and the list of names are both indexed by the value of
 * TimeSuffix, so all three must keep the same order.
 */
#include "core/NumberFormatter.h"

#include "core/BLocalization.h"
#include "core/BigNumber.h"
#include "core/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

struct Unit {
    int64_t seconds;
    int64_t perLargerUnit;
};
// Days can only be the largest unit shown, so their perLargerUnit is never used as a divisor.
constexpr std::array<Unit, 4> Units = {{{86400, INT64_MAX}, {3600, 24}, {60, 60}, {1, 60}}};

int64_t WholeSeconds(TimeSpan span) { return std::max<int64_t>(0, span.Ticks() / TimeSpan::TicksPerSecond); }

}  // namespace

std::string BGlobalString::Day() { return BLocalization::Local("Day"); }
std::string BGlobalString::Hour() { return BLocalization::Local("Hour"); }
std::string BGlobalString::Minute() { return BLocalization::Local("Minute"); }
std::string BGlobalString::Second() { return BLocalization::Local("Second"); }

std::string NumberFormatter::Minify(double num, int roundNum) { return BigNumber::GetMinifyString(num, 0, roundNum); }

std::string NumberFormatter::MinifySuperCashValue(double num) {
    if (num >= 1'000'000) return Minify(std::floor(num), 3);
    const int whole = Math::FloorToInt(num);
    // The lower group is padded, so 1005 reads "1 005".
    return whole < 1000 ? std::to_string(whole) : fmt::format("{} {:03}", whole / 1000, whole % 1000);
}

double NumberFormatter::RoundDigits(double d, int digits) {
    // Zero and negative numbers have no usable logarithm; they, NaN and infinity come back
    // unchanged.
    if (!(d > 0) || std::isinf(d)) return d;
    if (d < Math::Pow10(digits - 1)) return Math::Round(d, digits - 1);
    // For 12345 and three digits scale is 100000: 0.12345 rounds to 0.123, which gives 12300.
    const double scale = Math::Pow10(Math::FloorToInt(std::log10(d)) + 1);
    return scale * Math::Round(d / scale, digits);
}

double NumberFormatter::Round(double d) { return std::nearbyint(d); }

bool NumberFormatter::Almost(double d, int num) { return std::abs(d - num) < 0.0001; }

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string NumberFormatter::ConvertTimeToHoursMinuteSeconds(TimeSpan time) {
    return ConvertTimeToHoursMinuteSeconds(WholeSeconds(time));
}

std::string NumberFormatter::ConvertTimeToString(double seconds, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                                 int timeSuffixCount, bool roundLowestSuffix) {
    // Rounds where the TimeSpan form truncates: 59.7 seconds become one minute, not 59 seconds.
    return ConvertTimeToString(TimeSpan::FromSeconds(Round(seconds)), maxSuffix, minSuffix, timeSuffixCount,
                               roundLowestSuffix);
}

std::string NumberFormatter::ConvertTimeToString(TimeSpan timeSpan, TimeSuffix maxSuffix, TimeSuffix minSuffix,
                                                 int timeSuffixCount, bool roundLowestSuffix) {
    const auto largest = static_cast<size_t>(maxSuffix);
    const auto smallest = static_cast<size_t>(minSuffix);
    if (std::max(largest, smallest) >= Units.size()) throw std::out_of_range("suffix");
    // Adding half of the smallest unit makes the later division round: with minutes, 90 seconds
    // become 120 and show as 2.
    const int64_t seconds = WholeSeconds(timeSpan) + (roundLowestSuffix ? Units[smallest].seconds / 2 : 0);

    std::string text;
    for (size_t unit = largest; unit <= smallest && timeSuffixCount > 0; ++unit) {
        const int64_t total = seconds / Units[unit].seconds;
        // The largest unit keeps the full total, so 90000 seconds shown from hours down are 25
        // hours.
        const int64_t value = unit == largest ? total : total % Units[unit].perLargerUnit;
        // Zero units use up none of the count: 3605 seconds give 1 hour and 5 seconds.
        if (value == 0) continue;
        text +=
            fmt::format("{}{}{}", text.empty() ? "" : " ", value, GetLocalizedSuffix(static_cast<TimeSuffix>(unit)));
        --timeSuffixCount;
    }
    return text.empty() ? "0" + BGlobalString::Second() : text;
}

std::string NumberFormatter::GetLocalizedSuffix(TimeSuffix suffix) {
    // Holds functions rather than texts, so each call looks the name up in the language then
    // current.
    constexpr std::array names = {BGlobalString::Day, BGlobalString::Hour, BGlobalString::Minute,
                                  BGlobalString::Second};
    return names[static_cast<size_t>(suffix)]();
}
