#pragma once

#include <fmt/chrono.h>

#include <chrono>
#include <string>

#include "engine/base/Log.h"

namespace server {

// A line for whoever runs the server, led by the time of the wall clock (UTC, to the millisecond), so that a run of
// refusals can be read against what else happened to the machine.
inline std::string NoteTime() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)), ms);
}

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    engine::LogInfo("{} {}", NoteTime(), fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace server
