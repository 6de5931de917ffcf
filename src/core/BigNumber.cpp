/*
 * Does arithmetic on numbers held as a mantissa times a power of ten. Sums, products and quotients
 * pass through Normalised, which clamps the exponent and lets GenerateBase bring the mantissa into
 * [1, 10); the comparisons rely on that form. Sums, Ceil and Floor first express their values in a
 * suitable unit with Cut and remove binary crumbs with SnapToWhole. Text is read by moving the
 * decimal point rather than by scaling, and the short display form takes a new suffix every three
 * powers of ten.
 */
#include "core/BigNumber.h"

#include "core/Math.h"
#include "core/NumberFormatter.h"
#include "engine/base/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

static_assert(sizeof(BigNumber) == 16);

namespace {

// Far beyond anything reachable, and small enough that two exponents can be added without overflow.
constexpr int64_t MaxExponent = 1'000'000'000;

// Takes 64 bits so that callers can add or subtract two int exponents before the range is applied.
int ClampExponent(int64_t e) { return static_cast<int>(std::clamp(e, -MaxExponent, MaxExponent)); }

BigNumber Normalised(double mantissa, int64_t e) {
    BigNumber result(mantissa, ClampExponent(e));
    result.GenerateBase();
    return result;
}

// 115 is held as 1.15e2, which multiplies back to 114.99999999999999.
double SnapToWhole(double value) {
    const double whole = std::nearbyint(value);
    // The tolerance scales with the value: near 115 it is about 1e-13, while for a value that
    // rounds to zero it is zero, so small fractions survive.
    return std::abs(value - whole) <= 4 * DBL_EPSILON * std::abs(whole) ? whole : value;
}

// Rounds to a whole number, or at the fifteenth significant digit when there are more digits than that.
template <class Rounding>
BigNumber ToWhole(BigNumber x, Rounding rounding) {
    // 1.5e20 has unit 6 and is rounded as 1.5e14 millions. Snapping comes before the rounding, or
    // 1.15e2 would floor to 114.
    const int unit = x.Length() > BigNumber::CutLength ? x.Length() - BigNumber::CutLength : 0;
    return Normalised(rounding(SnapToWhole(x.Cut(unit))), unit);
}

struct StoredForm {
    double Value = 0;
    int Length = 0;
    RECORD_FIELDS(Value, Length)
};

template <class T>
T ReadNumber(std::string_view text) {
    // std::from_chars refuses a leading plus, which ToScientific writes in its exponents.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Trailing text is refused too, and so are "inf" and "nan", which from_chars would accept for
    // a double.
    if (error != std::errc() || end != text.end() || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("not a number: {}", text));
    return value;
}

// Computes m^power * 10^(power * e) for a positive power, handling the two factors apart because
// either may leave the range of a double. (2e3)^3 starts as 2e9 and is multiplied by 2^2, giving
// 8e9.
BigNumber PositivePower(double m, int e, double power) {
    const double tens = power * e;
    if (power < 1) {
        const double mantissa = std::pow(m, power);
        // Pow(10, tens) comes back here with a power of at least 300, so the recursion goes one
        // level deep.
        return std::abs(tens) < 300 ? BigNumber(mantissa * std::pow(10.0, tens)) : mantissa * BigNumber::Pow(10, tens);
    }

    // A mantissa below 10 can be raised this far without leaving the range of a double.
    constexpr double Step = 300;
    // Stepping that far would stall a frame; at such powers a logarithm is as exact as the steps.
    if (power > 1000 * Step) {
        const double total = std::clamp<double>(tens + power * std::log10(std::abs(m)), -MaxExponent, MaxExponent);
        const double sign = m < 0 && std::fmod(power, 2) == 1 ? -1 : 1;
        return Normalised(sign * std::pow(10.0, total - std::floor(total)), Math::ToLong(std::floor(total)));
    }
    BigNumber result(m, ClampExponent(Math::ToLong(tens)));
    double left = power - 1;
    for (const double stride = left > Step ? std::pow(m, Step) : 1; left > Step; left -= Step) result *= stride;
    result *= std::pow(m, left);
    const double fraction = tens - std::trunc(tens);
    return fraction == 0 ? result : result * std::pow(10.0, fraction);
}

}  // namespace

BigNumber::BigNumber(std::string_view num) {
    if (num.empty()) return;
    const size_t mark = num.rfind('E');
    std::string digits(num.substr(0, mark));
    std::erase(digits, ',');
    int64_t exponent = mark == num.npos ? 0 : ReadNumber<int>(num.substr(mark + 1));

    // Move the point in the text, so that "12.5" and "0.00125" both get exactly the mantissa 1.25.
    const size_t point = digits.find('.');
    const size_t first = digits.find_first_not_of("0.");
    if (point != digits.npos && point == digits.rfind('.') && first != digits.npos &&
        digits.find_first_not_of("0123456789.") == digits.npos) {
        // For "12.5" this adds 2 - 0 - 1 = 1; for "0.00125" it adds 1 - 4 = -3.
        exponent += static_cast<int64_t>(point) - static_cast<int64_t>(first) - (first < point);
        digits.erase(0, first);
        std::erase(digits, '.');
        digits.insert(1, ".");
    }
    *this = Normalised(ReadNumber<double>(digits), exponent);
}

void BigNumber::GenerateBase() {
    double size = std::abs(_base);
    if (size >= 1 && size < 10) return;
    // Written as a negation so that NaN lands here too, with zero and the subnormals.
    if (!(size >= DBL_MIN)) return Reset();

    size = std::min(size, DBL_MAX);
    int shift = static_cast<int>(std::floor(std::log10(size)));
    // Just below a power of ten the logarithm rounds up to it.
    if (size < Math::Pow10(shift)) --shift;
    size /= Math::Pow10(shift);
    if (size >= 10) {
        size /= 10;
        ++shift;
    }
    _base = std::copysign(size, _base);
    _e = ClampExponent(int64_t{_e} + shift);
}

double BigNumber::ToDouble() const {
    return std::clamp(_base * Math::Pow10(std::clamp(_e, -308, 308)), -DBL_MAX, DBL_MAX);
}

float BigNumber::ToFloat() const { return static_cast<float>(std::clamp<double>(ToDouble(), -FLT_MAX, FLT_MAX)); }

int BigNumber::ToInt() const { return Math::ToInt(SnapToWhole(ToDouble())); }

bool BigNumber::TooBigDifferent(BigNumber other) const { return std::abs(int64_t{_e} - other._e) > CutLength; }

double BigNumber::Cut(int len) const { return _base * Math::Pow10(ClampExponent(int64_t{_e} - len)); }

BigNumber operator+(BigNumber a, BigNumber b) {
    // Zero has exponent 0, so without these two checks 0 + 1e-20 would count the small number as
    // negligible and return zero.
    if (a._base == 0) return Normalised(b._base, b._e);
    if (b._base == 0) return Normalised(a._base, a._e);
    if (a._e < b._e) std::swap(a, b);
    if (a.TooBigDifferent(b)) return Normalised(a._base, a._e);

    const int unit = a._e > BigNumber::CutLength ? a._e - BigNumber::CutLength : 0;
    // Whole amounts add exactly, so paying a whole balance away leaves zero rather than a crumb.
    return Normalised(SnapToWhole(a.Cut(unit)) + SnapToWhole(b.Cut(unit)), unit);
}

BigNumber operator*(BigNumber a, BigNumber b) { return Normalised(a._base * b._base, int64_t{a._e} + b._e); }

BigNumber operator*(BigNumber a, double b) { return Normalised(a._base * b, a._e); }

BigNumber operator/(BigNumber a, BigNumber b) {
    return b._base == 0 ? BigNumber() : Normalised(a._base / b._base, int64_t{a._e} - b._e);
}

BigNumber operator/(BigNumber a, double b) { return b == 0 ? BigNumber() : Normalised(a._base / b, a._e); }

bool operator==(BigNumber a, BigNumber b) { return a._e == b._e && std::abs(a._base - b._base) <= 1e-10; }

std::partial_ordering operator<=>(BigNumber a, BigNumber b) {
    if (a == b) return std::partial_ordering::equivalent;
    return BigNumber::ExactLess(a, b) ? std::partial_ordering::less : std::partial_ordering::greater;
}

// Needs normalised operands. Among negatives the larger exponent is the smaller number; with
// unlike signs, a zero or equal exponents the mantissas decide alone.
bool BigNumber::ExactLess(BigNumber a, BigNumber b) {
    if (a._e != b._e && a._base > 0 && b._base > 0) return a._e < b._e;
    if (a._e != b._e && a._base < 0 && b._base < 0) return a._e > b._e;
    return a._base < b._base;
}

BigNumber BigNumber::Round() const { return _e > CutLength ? *this : BigNumber(std::nearbyint(Cut(0))); }

BigNumber BigNumber::Ceil() const {
    return ToWhole(*this, [](double value) { return std::ceil(value); });
}

BigNumber BigNumber::Floor() const {
    return ToWhole(*this, [](double value) { return std::floor(value); });
}

BigNumber BigNumber::Pow(BigNumber x, double y) {
    if (y == 0 || x._base == 0 || std::isnan(y)) return 1;
    double power = std::min(std::abs(y), DBL_MAX);
    // std::pow gives NaN for a negative base and a fractional power. A power between 0 and 1
    // counts as 1, so -8 to the power 0.5 stays -8.
    if (x._base < 0) power = std::max(1.0, std::trunc(power));
    const BigNumber result = PositivePower(x._base, x._e, power);
    return y < 0 ? BigNumber(1) / result : result;
}

double BigNumber::Log(BigNumber x, double n) {
    if (x._base <= 0 || !(n > 1)) return 0;
    // Callers count levels with the whole part, so an exact power must not come out a hair short.
    return SnapToWhole((std::log10(x._base) + x._e) / std::log10(n));
}

std::string BigNumber::ToPercent(int roundNum) const { return (*this * 100).MinifyFormat(roundNum) + "%"; }

std::string BigNumber::ToScientific() const {
    return _e == 0 ? fmt::format("{}", _base) : fmt::format("{}E{:+}", _base, _e);
}

std::string BigNumber::GetSuffixes(int sufNum) {
    constexpr std::string_view FirstUnit = "KMBT", CircleUnit = "abcdefghijklmnopqrstuvwxyz";
    if (sufNum < 1) return {};
    if (sufNum <= std::ssize(FirstUnit)) return {FirstUnit[sufNum - 1]};
    // Adding 21 turns number 5 into 26, the first value with two letters: 5 gives "aa", 6 gives
    // "ab", and 31, as 52, gives "ba".
    int n = sufNum + 21;
    std::string name{CircleUnit[n % 26]};
    while (n >= 26) {
        n /= 26;
        name.insert(name.begin(), CircleUnit[(n - 1) % 26]);
    }
    return name;
}

std::string BigNumber::GetMinifyString(double baseValue, int e, int roundNum) {
    if (baseValue == 0 || std::isnan(baseValue)) return "0";
    double size = std::abs(baseValue);
    if (size >= 10 || (e > 0 && size < 1)) {
        const BigNumber normal = Normalised(size, e);
        size = normal._base;
        e = normal._e;
    }
    if (e < 0) {
        size *= Math::Pow10(e);
        e = 0;
    }

    const double rounded = NumberFormatter::RoundDigits(size * Math::Pow10(e % 3), roundNum);
    // Counted after rounding, because 9.999 shown to three digits becomes 10 and then has room for
    // one decimal, not two.
    const int wholeDigits = rounded >= 10 ? static_cast<int>(std::floor(std::log10(rounded))) + 1 : 1;
    const int decimals = std::max(0, roundNum - wholeDigits);
    const double shown = Math::Round(rounded, decimals);

    // Tests the shown value, so a tiny negative amount prints as "0" and not "-0".
    std::string text = fmt::format("{}{:.{}f}", baseValue < 0 && shown != 0 ? "-" : "", shown, decimals);
    // Zeros are kept before a suffix and dropped elsewhere: 1500 shows as "1.50K", 1.5 as "1.5".
    if (e >= 3) return text + GetSuffixes(e / 3);
    // Without decimals the zeros belong to the number: "100" must not become "1".
    if (decimals > 0) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

void BigNumber::WriteJson(engine::JsonWriter& writer) const { engine::WriteJson(writer, StoredForm{_base, _e}); }

// Reads into a local, so a throw leaves this number as it was. The mantissa is kept as stored.
void BigNumber::ReadJson(const engine::JsonValue& json) {
    StoredForm stored;
    engine::ReadJson(json, stored);
    Set(stored.Value, ClampExponent(stored.Length));
}
