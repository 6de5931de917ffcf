/*
 * Converts between tick counts, calendar dates, local time and text. The calendar work is left to
 * chrono, counted from Epoch, and zone offsets come from the wall clock through OffsetAt, which
 * expects a UTC moment. TryParse runs a Scanner over the text and judges it once at the end;
 * WriteJson and ReadJson are built on ToIsoString and TryParse. The minimum and maximum values
 * pass through without a zone shift.
 */
#include "core/DateTime.h"

#include "core/Format.h"
#include "core/Math.h"
#include "core/TimeUtil.h"
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"

#include <fmt/format.h>

#include <chrono>

namespace {

namespace chrono = std::chrono;

constexpr DateTime Epoch = TimeUtil::initTime;

// Date() drops the time of day first, so the day count is exact for moments before the epoch as
// well.
chrono::year_month_day CalendarDate(DateTime time) {
    return chrono::sys_days(chrono::days((time.Date() - Epoch).Days()));
}

TimeSpan OffsetAt(DateTime utc) {
    return TimeSpan::FromSeconds(engine::WallClock::I().UtcOffsetSecondsAt((utc - Epoch).Ticks()));
}

// "Never" and "for ever" are the same in every zone.
bool IsExtreme(DateTime time) { return time == DateTime::MinValue() || time == DateTime::MaxValue(); }

// Reads left to right and remembers a failure instead of stopping: Number then returns its
// minimum, so the caller goes on with values in range and asks Succeeded once.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    // Skips one character if it is among `choices`.
    bool Take(std::string_view choices) {
        if (rest.empty() || choices.find(rest[0]) == choices.npos) return false;
        rest.remove_prefix(1);
        return true;
    }

    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        rest.remove_prefix(digits.size());
        return digits;
    }

    int Number(int min, int max) {
        // Digits that do not parse count as -1, below every minimum in use here.
        const int value = Strings::ParseInt(Digits()).value_or(-1);
        if (value >= min && value <= max) return value;
        failed = true;
        return min;
    }

    int NumberAfter(std::string_view separators, int min, int max) {
        failed |= !Take(separators);
        return Number(min, max);
    }

    bool Succeeded() const { return !failed && rest.empty(); }

private:
    std::string_view rest;
    bool failed = false;
};

TimeSpan ScanTimeOfDay(Scanner& scanner) {
    int seconds = scanner.Number(0, 23) * 3600;
    seconds += scanner.NumberAfter(":", 0, 59) * 60;
    if (scanner.Take(":")) seconds += scanner.Number(0, 59);
    std::string fraction(scanner.Take(".") ? scanner.Digits() : "");
    // Padding or cutting to seven digits turns the fraction into ticks: ".5" becomes "5000000",
    // half a second.
    fraction.resize(7, '0');
    return TimeSpan::FromTicks(seconds * TimeSpan::TicksPerSecond + *Strings::ParseInt(fraction));
}

// No value means that the text names no zone, which TryParse treats differently from "Z". The sign
// covers hours and minutes together: "-05:30" is -330 minutes.
std::optional<TimeSpan> ScanOffset(Scanner& scanner) {
    if (scanner.Take("Z")) return TimeSpan();
    const int sign = scanner.Take("+") ? 1 : scanner.Take("-") ? -1 : 0;
    if (sign == 0) return std::nullopt;
    const int hours = scanner.Number(0, 23);
    return TimeSpan::FromMinutes(sign * (hours * 60 + scanner.NumberAfter(":", 0, 59)));
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // Whole units are multiplied as integers: a double cannot hold decades to the tick.
    const double whole = std::trunc(count);
    // The negated comparison sends NaN here along with counts that are too large.
    if (!(std::abs(whole) < static_cast<double>(Limit / ticksPerUnit))) return TimeSpan(Math::ToLong(count * 1e18));
    return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                    std::llrint((count - whole) * static_cast<double>(ticksPerUnit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days date = chrono::year(year) / month / day;
    ticks = Epoch.AddDays(static_cast<double>(date.time_since_epoch().count()))
                .AddSeconds(hour * 3600.0 + minute * 60.0 + second)
                .ticks;
}

DateTime DateTime::UtcNow() { return FromTicks(Epoch.ticks + engine::WallClock::I().UnixTicks()); }

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::ToLocalTime() const {
    return local || IsExtreme(*this) ? *this : FromTicks(ticks + OffsetAt(*this).Ticks(), true);
}

// Takes the ticks as a local reading whatever the local flag says.
DateTime DateTime::ToUniversalTime() const {
    if (IsExtreme(*this)) return FromTicks(ticks);
    // The offset belongs to the moment we are looking for, so approach it in two steps.
    return FromTicks(ticks - OffsetAt(*this - OffsetAt(*this)).Ticks());
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(*this).day())); }

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    Scanner scanner(Strings::Trim(text));
    const int year = scanner.Number(1, 9999);
    const int month = scanner.NumberAfter("-/", 1, 12);
    const int day = scanner.NumberAfter("-/", 1, 31);
    const TimeSpan timeOfDay = scanner.Take("T ") ? ScanTimeOfDay(scanner) : TimeSpan();
    const std::optional<TimeSpan> offset = ScanOffset(scanner);
    // Number lets day 31 through for every month; ok() refuses it where the month is shorter. This
    // must come before the constructor, which does not check.
    if (!scanner.Succeeded() || !(chrono::year(year) / month / day).ok()) return std::nullopt;

    const DateTime reading = DateTime(year, month, day) + timeOfDay;
    // 12:00 with "+02:00" is 10:00 UTC, which is then moved to the local zone. A text without a
    // zone keeps its reading unchanged.
    return offset && !IsExtreme(reading) ? (reading - *offset).ToLocalTime() : reading;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                       {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // Names are replaced wherever they occur, so other text in the pattern must not contain them.
    // The name's length is the width: month 5 under "MM" gives "05".
    for (const auto& [name, value] : fields)
        text = Strings::Replace(text, name, fmt::format("{:0{}}", value, name.size()));
    return text;
}

std::string DateTime::ToIsoString() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (const int64_t fraction = ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (!local || IsExtreme(*this)) return text;
    const int offset = static_cast<int>(OffsetAt(ToUniversalTime()).TotalMinutes());
    // The sign is written apart because -30 minutes divides to hour 0, which would lose the minus;
    // this way it gives "-00:30".
    return text + fmt::format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

void DateTime::WriteJson(engine::JsonWriter& writer) const { writer.String(ToIsoString()); }

void DateTime::ReadJson(const engine::JsonValue& json) {
    const std::optional<DateTime> time = TryParse(json.AsString());
    // Throws before the assignment, so a bad text leaves the old value.
    if (!time) throw engine::JsonError("expected a date");
    *this = *time;
}
