/*
 * Converts colours from and to hexadecimal text.
 */
#include "engine/math/Color.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit. Empty or overlong text gets past
    // this check and is refused by its length below.
    if (std::from_chars(text.data(), end, digits, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Each digit is doubled: "f80" spreads to 0x0f0800, and times 0x11 that is 0xff8800.
        case 3: return Rgb(((digits & 0xf00) << 8 | (digits & 0xf0) << 4 | (digits & 0xf)) * 0x11);
        case 6: return Rgb(digits);
        case 8: return Rgb(digits >> 8, static_cast<float>(digits & 0xff) / 255);
        default: return std::nullopt;
    }
}

std::string Color::ToHex() const {
    auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
