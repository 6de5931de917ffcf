#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/Log.h"

namespace server {

// The time of the wall clock, in UTC to the millisecond, that leads every line of the server's program, so that a
// run of refusals can be read against what else happened to the machine.
std::string NoteTime();

// A line for whoever runs the server. It goes through the log, so that a test, or the game that runs the server in
// its own process, takes it as it takes its own lines.
template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    engine::LogInfo("{}", fmt::format(format, std::forward<Args>(args)...));
}

// The one way that the server's program writes a line, on either stream: led by the time, and at once. Each line of a
// text of several is led by it.
void WriteLine(std::FILE* stream, std::string_view line);

// Has every line of the log written so, the notes as they are and the errors after "error: ".
void WriteLogLines();

}  // namespace server
