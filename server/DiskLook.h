#pragma once

#include <cstdint>
#include <string>

namespace server {

// What the disk of a database says of the files that a connection to write it needs: the file, its log and the log's
// index, and the folder that they are made in. Measured in a few calls that wait for no disk.
struct DiskLook {
    bool known = false, readOnly = false;
    int64_t freeBytes = 0, freeInodes = 0;
    std::string files;  // what each file and the folder are: kind, size, owner, mode and when they last changed

    static DiskLook Take(const std::string& file);

    // Whether a connection to write that failed at `before` may open now: the disk takes writes it did not, has more
    // room for the index of the log, or more inodes, or a file has changed.
    bool MayWriteSince(const DiskLook& before) const;
};

// Why `file` cannot be written, as the system says it, where `said` (SQLite's words) does not: it is opened to write,
// or made and given a page, and so are the log and its index where they are not there; what was made for the look is
// taken away again.
std::string WhyNotWritten(const std::string& file, const std::string& said);

}  // namespace server
