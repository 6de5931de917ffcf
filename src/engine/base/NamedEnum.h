/*
 * Gives an enum its names by keeping the text of its enumerator list and parsing that at compile
 * time. The macro emits the enum and an EnumSpelling overload, whose presence is also what makes a
 * type a NamedEnum. ReadEnumEntries turns the spelling into a table of names and values, held once
 * per type, and the conversions in both directions search it linearly.
 */
#pragma once

#include <optional>
#include <span>

#include "engine/base/NameList.h"

// Declares an `enum class` whose names are known at run time. Use it at namespace scope; values are decimal literals.
#define NAMED_ENUM(Name, ...)                                                               \
    enum class Name : int { __VA_ARGS__ };                                                  \
    [[maybe_unused]] constexpr std::string_view EnumSpelling(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    EnumSpelling(value);
};

template <class E>
struct EnumEntry {
    std::string_view name;
    E value{};
};

namespace detail {

constexpr int ParseLiteral(std::string_view digits) {
    if (digits.front() == '-') return -ParseLiteral(TrimSpaces(digits.substr(1)));
    int value = 0;
    for (char c : digits) {
        // The table is built in a constant expression, where reaching a throw is a compile error:
        // a value such as 0x10 stops the build.
        if (c < '0' || c > '9') throw "an enumerator's value must be a decimal literal";
        value = value * 10 + (c - '0');
    }
    return value;
}

template <class E>
constexpr auto ReadEnumEntries() {
    constexpr std::string_view spelling = EnumSpelling(E{});
    std::array<EnumEntry<E>, CountNames(spelling)> entries;
    size_t index = 0;
    int next = 0;
    for (std::string_view item : SplitNames<CountNames(spelling)>(spelling)) {
        size_t end = 0;
        while (end < item.size() && item[end] != '=') ++end;
        if (end < item.size()) next = ParseLiteral(TrimSpaces(item.substr(end + 1)));
        // Counts on from the last value as the language does: "A, B = 5, C" gives 0, 5 and 6.
        entries[index++] = {TrimSpaces(item.substr(0, end)), static_cast<E>(next++)};
    }
    return entries;
}

template <class E>
inline constexpr auto enumEntries = ReadEnumEntries<E>();

}  // namespace detail

// In declaration order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return detail::enumEntries<E>;
}

// Empty for a value that has no name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>()) {
        // Where two enumerators share a value, the one declared first gives the name.
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const auto& entry : EnumEntries<E>()) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace engine
