/*
 * Splits a comma-separated text into trimmed views of it; every comma separates, even inside
 * parentheses, and N for SplitNames is meant to come from CountNames on the same text.
 */
#pragma once

#include <array>
#include <string_view>

// Takes apart the spelling of a macro's argument list, at compile time.
namespace engine::detail {

constexpr std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr size_t CountNames(std::string_view list) {
    size_t count = 1;
    for (char c : list) count += c == ',';
    // A trailing comma ends the last name rather than starting another: "a, b," has two commas and
    // gives 2.
    return TrimSpaces(list).ends_with(',') ? count - 1 : count;
}

template <size_t N>
constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names;
    size_t start = 0;
    for (auto& name : names) {
        size_t end = start;
        while (end < list.size() && list[end] != ',') ++end;
        name = TrimSpaces(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

}  // namespace engine::detail
