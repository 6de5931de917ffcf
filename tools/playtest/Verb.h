#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/Registry.h"

namespace playtest {

// What the command line said.
struct Arguments {
    // By a parameter's name as declared: "FILE", "--hours". Empty for an option that was left out and has no default.
    const std::string& Text(const std::string& name) const { return values.at(name); }
    double Number(const std::string& name) const;

    std::filesystem::path dataFolder;
    std::filesystem::path cloudFolder;
    std::string serverUrl;
    uint64_t seed = 1;
    // The wall clock at the session's start, in its ticks; 0 for the Monday morning that every fresh session meets.
    int64_t startTicks = 0;
    std::map<std::string, std::string> values;
};

inline constexpr double unbounded = std::numeric_limits<double>::infinity();

// The numbers that a parameter takes.
struct Span {
    double least;
    double most = unbounded;
    bool leastTaken = true;  // false: only numbers above `least`
    bool whole = false;

    // Empty if `text` is a number within the span, else why not.
    std::string Refusal(std::string_view text) const;
};

// One thing that playtest can do. It fails by throwing, or by logging an error.
struct Verb {
    struct Parameter {
        std::string name;  // "--hours" is an option; "FILE" is positional, and required unless it has a default
        std::string help;
        std::string defaultValue{};
        // The only values that it takes, when there are any.
        std::vector<std::string> choices{};
        // The numbers that it takes, when it takes a number.
        std::optional<Span> numbers{};
    };

    std::string name;
    std::string help;
    std::vector<Parameter> parameters;
    std::function<void(const Arguments&)> run;
};

// Throws std::runtime_error for anything but a finite number.
double ParseNumber(std::string_view text);

// Prints one result.
template <class T>
void Report(std::string_view name, const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        fmt::print("{}={:.3f}\n", name, value);
    } else {
        fmt::print("{}={}\n", name, value);
    }
}

}  // namespace playtest
