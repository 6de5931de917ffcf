/*
 * Formats each line, then under one mutex hands it to the innermost capture, else to the installed
 * printer, else to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Outside the reset on purpose: an error before a restart still counts after it.
std::mutex mutex;
int errorCount = 0;
LogCapture* capture = nullptr;
void (*printer)(bool isError, const std::string& line) = nullptr;

}  // namespace

void detail::WriteLog(bool isError, fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    const std::lock_guard lock(mutex);
    // A captured error returns before the count below, so LoggedErrors does not include it.
    if (capture) return (isError ? capture->errors : capture->notes).push_back(std::move(line));
    errorCount += isError;
    // The printer runs with the mutex held, so it must not log or call LoggedErrors itself.
    if (printer) return printer(isError, line);
    std::fprintf(stderr, "%s: %s\n", isError ? "error" : "note", line.c_str());
}

void PrintLogWith(void (*print)(bool isError, const std::string& line)) {
    const std::lock_guard lock(mutex);
    printer = print;
}

int LoggedErrors() {
    const std::lock_guard lock(mutex);
    return errorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    outer = std::exchange(capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    // Brings back the capture that was current at construction, so captures must end in the
    // reverse order of their start.
    capture = outer;
}

}  // namespace engine
