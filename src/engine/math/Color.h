/*
 * Holds a colour as four floats, with the arithmetic that tinting and blending need. Nothing here
 * clamps, so sums may pass 1 and differences may be negative; ToHex clamps when it writes bytes.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Straight (not premultiplied) colour, each channel from 0 to 1. White by default.
struct Color {
    // White is neutral under operator*, so a tint left at its default changes nothing.
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(uint32_t rrggbb, float alpha = 1) {
        // The mask drops all bits above the channel, so a top byte in `rrggbb` has no effect.
        auto channel = [&](int shift) { return static_cast<float>(rrggbb >> shift & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    // "#rgb", "#rrggbb" or "#rrggbbaa"; the '#' is optional.
    static std::optional<Color> Parse(std::string_view text);
    // "RRGGBB".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too; WithAlpha changes alpha alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Transparent{0, 0, 0, 0};

}  // namespace engine
