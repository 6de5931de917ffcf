/*
 * Prints trace lines to stderr; the level picks its name by position, and the environment is read
 * once.
 */
#include "core/BLog.h"

#include <fmt/format.h>

#include <cstdlib>

bool BLog::Tracing() {
    static const bool tracing = std::getenv("DOWNSPIRE_TRACE") != nullptr;
    return tracing;
}

void BLog::Write(BLogLevel level, std::string_view text) {
    constexpr std::string_view Names[] = {"trace", "warning", "problem", "event"};
    fmt::print(stderr, "[{}] {}\n", Names[static_cast<int>(level)], text);
}
