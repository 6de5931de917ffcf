#include "tools/playtest/Verb.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace playtest {

double Arguments::Number(const std::string& name) const { return ParseNumber(Text(name)); }

double ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

}  // namespace playtest
