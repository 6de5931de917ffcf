#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class JsonValue;
class JsonWriter;
}  // namespace engine

// A length of time in ticks of 100 ns. All arithmetic saturates.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    int64_t Ticks() const { return ticks; }

    // The components, as in "1d 2h 3m 4s".
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    // Longer than the whole calendar, yet two of them add without overflow.
    static constexpr int64_t Limit = 4'000'000'000'000'000'000;

    constexpr explicit TimeSpan(int64_t value) : ticks(value < -Limit ? -Limit : value > Limit ? Limit : value) {}
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);

    int64_t ticks = 0;
};

// A reading of the wall clock, from year 1 to 9999. The default, MinValue, is what the save means by "never".
// Readings are compared and subtracted as they stand, whatever their zone; additions saturate.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime FromTicks(int64_t ticks, bool local = false) {
        DateTime time;
        time.ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        time.local = local;
        return time;
    }
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    // Reads "2026-12-31", "2026/12/31 23:59[:59]" and ISO 8601. A text with an offset gives the matching local time.
    static std::optional<DateTime> TryParse(std::string_view text);
    // MinValue for a text that is no date.
    static DateTime Parse(std::string_view text) { return TryParse(text).value_or(DateTime()); }
    // The stored form: ISO 8601, with the zone's offset for a local time.
    std::string ToIsoString() const;
    // Fills yyyy, MM, dd, HH, mm and ss in the pattern.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    int64_t Ticks() const { return ticks; }
    bool IsLocal() const { return local; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::TicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    DateTime Date() const { return *this - TimeOfDay(); }

    // Takes this reading as UTC, unless it is local already.
    DateTime ToLocalTime() const;
    // Takes this reading as local.
    DateTime ToUniversalTime() const;

    DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    DateTime operator+(TimeSpan span) const { return FromTicks(ticks + span.Ticks(), local); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    void WriteJson(engine::JsonWriter& writer) const;
    void ReadJson(const engine::JsonValue& json);

private:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    int64_t ticks = 0;
    bool local = false;
};
