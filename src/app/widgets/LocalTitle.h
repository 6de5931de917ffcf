#pragma once

#include <functional>
#include <string>

#include "core/BLocalization.h"

// A text key with its arguments, to be put into whichever language is current.
class LocalTitle {
public:
    LocalTitle() = default;
    template <class... Args>
    explicit LocalTitle(std::string_view key, Args... args)
        : text([key = std::string(key), args...] { return BLocalization::Local(key, args...); }) {}

    explicit operator bool() const { return text != nullptr; }
    std::string Text() const { return text ? text() : std::string(); }

private:
    std::function<std::string()> text;
};
