#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine {

namespace detail {
void WriteLog(bool isError, fmt::string_view format, fmt::format_args args);
}

// Prints to standard error, from any thread. An error means that the code or the content is wrong, and fails a
// playtest.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(true, format, fmt::make_format_args(args...));
}

// For trouble that is not ours and that the game handles: no network, a damaged file.
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::WriteLog(false, format, fmt::make_format_args(args...));
}

// How many errors were printed since the process began.
int LoggedErrors();

// Has each line that no capture takes printed by `print` rather than to standard error after "error: " or "note: ",
// one line at a time, for a program that has its own form of line.
void PrintLogWith(void (*print)(bool isError, const std::string& line));

// While it lives, lines are collected here in place of being printed and counted.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;

    std::vector<std::string> errors;
    std::vector<std::string> notes;

private:
    LogCapture* outer;
};

}  // namespace engine
