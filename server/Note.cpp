/*
 * Writes log text with the UTC time before each line, flushing after each call. WriteLogLines
 * routes the engine's log through WriteLine to stderr, errors and notes alike.
 */
#include "server/Note.h"

#include <fmt/chrono.h>

#include <chrono>
#include <string>

namespace server {

std::string NoteTime() {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - seconds).count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)), ms);
}

void WriteLine(std::FILE* stream, std::string_view line) {
    // A text of several lines, as some errors are, has each led by the time.
    const std::string time = NoteTime();
    std::string lines;
    // Blank lines are dropped, so "a\n\nb" gives two lines, both with the same time.
    for (size_t end; (end = line.find('\n')) != line.npos; line.remove_prefix(end + 1)) {
        if (end > 0) lines += fmt::format("{} {}\n", time, line.substr(0, end));
    }
    // A text that has yielded nothing, such as an empty one, still gets a line with the time.
    if (!line.empty() || lines.empty()) lines += fmt::format("{} {}\n", time, line);
    std::fputs(lines.c_str(), stream);
    std::fflush(stream);
}

void WriteLogLines() {
    engine::PrintLogWith(
        [](bool isError, const std::string& line) { WriteLine(stderr, isError ? "error: " + line : line); });
}

}  // namespace server
