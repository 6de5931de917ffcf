/*
 * Turns command-line text into finite numbers and holds them against a declared range. The check
 * that returns a message goes through the same parser as the one that throws, so the two agree on
 * what counts as a number.
 */
#include "tools/playtest/Verb.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace playtest {

double Arguments::Number(const std::string& name) const { return ParseNumber(Text(name)); }

double ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with `end`
    // short of the text's end. It also reads "inf" and "nan", which only isfinite turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return number;
}

std::string Span::Refusal(std::string_view text) const {
    double number = 0;
    try {
        number = ParseNumber(text);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    // With `least` 0 and `leastTaken` false, 0 is low but 0.5 is not; `most` itself is taken
    // either way.
    const bool low = leastTaken ? number < least : number <= least;
    if (!low && number <= most && (!whole || std::floor(number) == number)) return "";
    const std::string kind = whole ? "a whole number" : "a number";
    const std::string bottom = fmt::format("{} {}", leastTaken ? "from" : "above", least);
    const std::string top = std::isinf(most) ? "" : fmt::format(" {} {}", leastTaken ? "to" : "and at most", most);
    return fmt::format("{} is out of range: it takes {} {}{}", text, kind, bottom, top);
}

}  // namespace playtest
