#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Types.h"

namespace gui {

// Something wrong in a package. Whoever catches it knows the file and the line.
class Mistake : public std::runtime_error {
public:
    template <class... Args>
    explicit Mistake(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// The pieces between separators, trimmed; empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> Words(std::string_view text);
// What stands before and after the first separator; without one, all of the text and nothing.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator);
std::optional<float> ParseNumber(std::string_view text);

// The text of an attribute, read as whatever the attribute wants. Each reading throws a Mistake if it cannot be made.
class Value {
public:
    Value(std::string_view text, const Package& package) : text(text), package(package) {}

    float Number() const;
    int Integer() const { return static_cast<int>(Number()); }
    bool Flag() const { return OneOf<bool>({"false", "true"}); }
    // "both" or "x,y".
    Vec2 Pair() const;
    // "all", "x,y" or "left,top,right,bottom".
    Insets Edges() const;
    Color AsColor() const;
    // Both are empty for "none".
    std::string PicturePath() const;
    std::string SoundPath() const;
    std::string ItemUrl() const;
    // Along each axis the alignment that its words name, from 0 to 1.
    void ReadAlignment(std::optional<float> (&align)[2], bool* spread = nullptr) const;

    // A caption is a text key, unless it has no letters or starts with '='.
    bool IsTextKey() const;
    std::string_view LiteralCaption() const { return text.substr(text.starts_with('=') ? 1 : 0); }

    // The place of the text among the names.
    template <class T>
    T OneOf(std::initializer_list<std::string_view> names) const {
        return static_cast<T>(IndexAmong(names));
    }

    Value Part(std::string_view part) const { return {part, package}; }

    std::string_view text;
    const Package& package;

private:
    int IndexAmong(std::initializer_list<std::string_view> names) const;
};

}  // namespace gui
