#include "platform/ProcessorWait.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace platform {

// The scheduler's account of one thread: the nanoseconds it has run, those it has waited in a run queue, and the
// number of its turns.
ProcessorWait::ProcessorWait() : file(open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}

ProcessorWait::~ProcessorWait() {
    if (file >= 0) close(file);
}

double ProcessorWait::Seconds() const {
    char text[96];
    const ssize_t size = file < 0 ? -1 : pread(file, text, sizeof(text), 0);
    const std::string_view line(text, std::max<ssize_t>(size, 0));
    const size_t space = line.find(' ');
    uint64_t nanoseconds = 0;
    if (space == line.npos ||
        std::from_chars(line.data() + space + 1, line.data() + line.size(), nanoseconds).ec != std::errc())
        return 0;
    return static_cast<double>(nanoseconds) * 1e-9;
}

}  // namespace platform
