/*
 * Fills placeholders in patterns and holds the text helpers this builds on. FormatWith scans a
 * pattern once and hands each valid placeholder to FormatOne, which sends numbers with a style
 * through FormatNumber to Fixed. Malformed input raises no error: a bad placeholder stays in the
 * text, and an unreadable number comes back as nullopt.
 */
#include "core/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up, so "1.5" is no int. from_chars also reads "inf" and "nan" as
    // doubles, which isfinite turns away.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// At least `wholeDigits` before the point; of the `decimals`, zeros after the first `keptDecimals` are dropped.
std::string Fixed(double value, size_t wholeDigits, size_t keptDecimals, size_t decimals) {
    // The # keeps the point even with no decimals, so its position tells the number of whole
    // digits. Infinity and NaN have no point.
    std::string text = fmt::format("{:#.{}f}", std::abs(value), decimals);
    const size_t point = text.find('.');
    if (point == text.npos) return text;
    while (text.size() > point + 1 + keptDecimals && text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    // For 7 with three whole digits, point is 1 and two zeros make "007".
    if (point < wholeDigits) text.insert(0, wholeDigits - point, '0');
    // The sign comes last, so padding stays behind it, and a value that rounds to zero gets none:
    // -0.001 with two decimals is "0.00".
    return value < 0 && text.find_first_not_of("0.") != text.npos ? "-" + text : text;
}

// Needs a style that is not empty, as it reads style[0].
std::string FormatNumber(double value, std::string_view style) {
    const auto digits = [&](int fallback) -> size_t {
        return std::clamp(Strings::ParseInt(style.substr(1)).value_or(fallback), 0, 20);
    };
    if (style[0] == 'D' || style[0] == 'd') return Fixed(value, digits(1), 0, 0);
    if (style[0] == 'F' || style[0] == 'f') return Fixed(value, 1, digits(2), digits(2));

    // In "0.0#" the first decimal is kept and the second shows only when it is not zero: 2 gives
    // "2.0" and 1.25 gives "1.25".
    const size_t point = std::min(style.find('.'), style.size());
    const std::string_view fraction = style.substr(std::min(point + 1, style.size()));
    return Fixed(value, std::ranges::count(style.substr(0, point), '0'), std::ranges::count(fraction, '0'),
                 fraction.size());
}

std::string FormatOne(const FormatArg& arg, std::string_view style) {
    return std::visit(
        [&]<class T>(T value) -> std::string {
            if constexpr (std::is_same_v<T, std::string_view>)
                return std::string(value);
            else if (!style.empty())
                return FormatNumber(static_cast<double>(value), style);
            else if (value == 0)
                return "0";
            // Fifteen digits hide the noise of sums such as 0.1 + 0.2.
            else if constexpr (std::is_same_v<T, double>)
                return fmt::format("{:.15G}", value);
            else if constexpr (std::is_same_v<T, float>)
                return fmt::format("{:.7G}", value);
            else
                return std::to_string(value);
        },
        arg.value);
}

}  // namespace

std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            ++i;
        } else if (const size_t close = rest[0] == '{' ? rest.find('}') : rest.npos; close != rest.npos) {
            const std::string_view inside = rest.substr(1, close - 1);
            const size_t colon = inside.find(':');
            const int index = Strings::ParseInt(inside.substr(0, colon)).value_or(-1);
            if (index >= 0 && index < std::ssize(args)) {
                text += FormatOne(args[index], colon == inside.npos ? "" : inside.substr(colon + 1));
                // Lands on the closing brace, which the loop's own step then passes: for "{0:D2}"
                // close is 5.
                i += close;
                continue;
            }
        }
        // A brace that opens no valid placeholder, as in "{x}", also ends up here: it alone is
        // copied, and the scan goes on right after it.
        text += rest[0];
    }
    return text;
}

namespace Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(Space) - first + 1);
}

// Gives one piece more than there are separators, so the result is never empty. The pieces borrow
// from text.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty from would match at 0 without shortening text, and the loop would not end. Inserted
    // text is not searched again.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // Bytes of multi-byte UTF-8 characters lie outside A to Z, so they pass unchanged.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    return lower;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

}  // namespace Strings
