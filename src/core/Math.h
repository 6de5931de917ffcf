#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Rounding and narrowing as every formula of the game does it: halves go to even, and nothing overflows.
namespace Math {

// Truncates toward zero, saturating; NaN gives 0.
template <class Int>
Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Int>(value);
}

inline int ToInt(double value) { return Truncate<int>(value); }
inline int64_t ToLong(double value) { return Truncate<int64_t>(value); }
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

inline double Pow10(int exponent) {
    static constexpr double Exact[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    return exponent >= 0 && exponent <= 15 ? Exact[exponent] : std::pow(10.0, exponent);
}

inline double Round(double value, int decimals = 0) {
    if (std::abs(value) >= 1e16) return value;
    const double scale = Pow10(decimals);
    return std::nearbyint(value * scale) / scale;
}

}  // namespace Math
