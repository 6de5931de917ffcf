#pragma once

#include "core/Format.h"

#include <string_view>
#include <type_traits>

enum class BLogLevel { Log, Warning, Error, Event };

// The developers' trace. It is silent, and formats nothing, unless DOWNSPIRE_TRACE is set in the environment.
// What must be noticed goes to the engine's LogError instead.
class BLog {
public:
    static void Log(std::string_view format, const auto&... args) { LogDeal(BLogLevel::Log, format, args...); }
    static void LogWarning(std::string_view format, const auto&... args) {
        LogDeal(BLogLevel::Warning, format, args...);
    }
    static void LogError(std::string_view format, const auto&... args) { LogDeal(BLogLevel::Error, format, args...); }
    static void LogEvent(std::string_view format, const auto&... args) { LogDeal(BLogLevel::Event, format, args...); }

private:
    static void LogDeal(BLogLevel level, std::string_view format, const auto&... args) {
        if (Tracing()) Write(level, Format(format, Printable(args)...));
    }
    template <class T>
    static decltype(auto) Printable(const T& arg) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<int>(arg);
        else if constexpr (requires { arg.ToString(); })
            return arg.ToString();
        else
            return arg;
    }
    static bool Tracing();
    static void Write(BLogLevel level, std::string_view text);
};
