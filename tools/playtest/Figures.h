#pragma once

#include <fmt/ranges.h>

#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tools/playtest/Verb.h"

namespace playtest {

// A figure that a run must reach, as "figure>=number", or must not pass, as "figure<=number".
struct Bound {
    std::string figure;
    bool atLeast;
    double limit;
};

// Bounds apart by spaces or commas.
inline std::vector<Bound> ParseBounds(std::string_view text) {
    std::vector<Bound> bounds;
    for (size_t end = 0, start = text.find_first_not_of(" ,"); start != text.npos;
         start = text.find_first_not_of(" ,", end)) {
        end = std::min(text.find_first_of(" ,", start), text.size());
        const std::string_view bound = text.substr(start, end - start);
        const size_t sign = bound.find_first_of("<>");
        if (sign == bound.npos || bound.substr(sign + 1, 1) != "=")
            throw std::runtime_error(fmt::format("\"{}\" is neither figure>=number nor figure<=number", bound));
        bounds.push_back({std::string(bound.substr(0, sign)), bound[sign] == '>', ParseNumber(bound.substr(sign + 2))});
    }
    return bounds;
}

// The figures a run prints, the numbers among them kept to be held to their bounds.
class Figures {
public:
    template <class T>
    void Report(std::string_view name, const T& value) {
        playtest::Report(name, value);
        if constexpr (std::is_arithmetic_v<T>) numbers[std::string(name)] = double(value);
    }

    // An error for each bound that does not hold. A time to a milestone that was never reached is past every bound.
    void Hold(const std::vector<Bound>& bounds) const {
        for (const Bound& bound : bounds) {
            const auto found = numbers.find(bound.figure);
            if (found == numbers.end())
                throw std::runtime_error(fmt::format("there is no figure \"{}\"; there are {}", bound.figure,
                                                     fmt::join(std::views::keys(numbers), ", ")));
            const bool never = bound.figure.starts_with("minutes_to_") && found->second < 0;
            if (never || (bound.atLeast ? found->second < bound.limit : found->second > bound.limit))
                engine::LogError("{} is {}, and must be {} {}", bound.figure,
                                 never ? "never" : fmt::format("{}", found->second),
                                 bound.atLeast ? ">=" : "<=", bound.limit);
        }
    }

private:
    std::map<std::string, double> numbers;
};

}  // namespace playtest
