#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace engine {
class JsonValue;
class JsonWriter;
}  // namespace engine

// A double mantissa with a decimal exponent: the type of gold, damage, hit points and all else that grows without
// bound. Plain numbers convert to it by themselves; the way back is explicit and saturates.
class BigNumber {
public:
    // Operands whose exponents are further apart than this no longer affect each other in a sum.
    static constexpr int CutLength = 14;

    constexpr BigNumber() = default;
    BigNumber(double num) : _base(num) { GenerateBase(); }
    // Stored as given, without normalising.
    constexpr BigNumber(double b, int e) : _base(b), _e(e) {}
    // Reads "150", "0.25" or "1.5E+30". Throws std::invalid_argument for anything that is not a number.
    explicit BigNumber(std::string_view num);

    double Value() const { return _base; }
    int Length() const { return _e; }
    void SetValue(double value) { _base = value; }
    void SetLength(int length) { _e = length; }
    void Set(double baseValue, int len) { *this = {baseValue, len}; }
    void Reset() { *this = {}; }
    BigNumber Clone() const { return *this; }
    // Brings the mantissa into [1, 10).
    void GenerateBase();

    double ToDouble() const;
    float ToFloat() const;
    int ToInt() const;
    explicit operator double() const { return ToDouble(); }
    explicit operator float() const { return ToFloat(); }
    explicit operator int() const { return ToInt(); }

    friend BigNumber operator+(BigNumber a, BigNumber b);
    friend BigNumber operator-(BigNumber a, BigNumber b) { return a + -b; }
    friend BigNumber operator*(BigNumber a, BigNumber b);
    friend BigNumber operator*(BigNumber a, double b);
    friend BigNumber operator*(double a, BigNumber b) { return b * a; }
    // Dividing by zero gives zero.
    friend BigNumber operator/(BigNumber a, BigNumber b);
    friend BigNumber operator/(BigNumber a, double b);
    BigNumber operator-() const { return _base == 0 ? BigNumber() : BigNumber(-_base, _e); }
    BigNumber& operator+=(BigNumber other) { return *this = *this + other; }
    BigNumber& operator-=(BigNumber other) { return *this = *this - other; }
    BigNumber& operator*=(BigNumber other) { return *this = *this * other; }
    BigNumber& operator*=(double other) { return *this = *this * other; }
    BigNumber& operator/=(BigNumber other) { return *this = *this / other; }
    BigNumber& operator/=(double other) { return *this = *this / other; }

    // Mantissas within 1e-10 are equal. That is not a strict weak order: sort with ExactLess.
    friend bool operator==(BigNumber a, BigNumber b);
    friend std::partial_ordering operator<=>(BigNumber a, BigNumber b);
    static bool ExactLess(BigNumber a, BigNumber b);

    // Halves go to the even neighbour.
    BigNumber Round() const;
    BigNumber Ceil() const;
    BigNumber Floor() const;
    static BigNumber Round(BigNumber x) { return x.Round(); }
    static BigNumber Ceil(BigNumber x) { return x.Ceil(); }
    static BigNumber Floor(BigNumber x) { return x.Floor(); }
    // Any power of zero is 1, and a negative base takes only the whole part of the power.
    static BigNumber Pow(BigNumber x, double y);
    // The logarithm to base n; 0 where there is none.
    static double Log(BigNumber x, double n);
    static BigNumber Max(BigNumber x, BigNumber other) { return x > other ? x : other; }
    static BigNumber Min(BigNumber x, BigNumber other) { return x < other ? x : other; }

    bool TooBigDifferent(BigNumber other) const;
    // The value in units of 10^len.
    double Cut(int len) const;

    // The short form the screens show, with roundNum significant digits: "1.23K", "4.56aa".
    std::string MinifyFormat(int roundNum = 3) const { return GetMinifyString(_base, _e, roundNum); }
    std::string ToPercent(int roundNum = 3) const;
    std::string ToScientific() const;
    std::string ToString() const { return ToScientific(); }
    static std::string GetSuffixes(int sufNum);
    static std::string GetMinifyString(double baseValue, int e, int roundNum);

    // Stored as {"Value": mantissa, "Length": exponent}.
    void WriteJson(engine::JsonWriter& writer) const;
    void ReadJson(const engine::JsonValue& json);

private:
    double _base = 0;
    int _e = 0;
};
