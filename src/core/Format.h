#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One value for a placeholder. It only borrows a text, so it lives no longer than the call.
struct FormatArg {
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string_view(text)) {}
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}

    std::variant<int64_t, float, double, std::string_view> value;
};

// Fills "{0}", "{1:D2}", "{0:F1}" and "{0:0.##}"; "{{" and "}}" are braces. Patterns come from translators, so a
// placeholder without an argument is left as it stands.
std::string FormatWith(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list = {FormatArg(args)...};
    return FormatWith(pattern, {list.begin(), list.size()});
}

// Small helpers for texts in UTF-8. Numbers are read the same way on every device.
namespace Strings {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Lowers ASCII letters only.
std::string ToLower(std::string_view text);

// Nothing unless the whole text, white space aside, is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Strings
