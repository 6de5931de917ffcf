#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace server {

// The room that the write-ahead log of a database may take. Copying the log into the file may grow the file by a page
// for each page of the log not yet copied, so the log may only grow while the disk keeps that much free beside it:
// each page it adds takes a page of the disk, unless its file has room from before, and a page for the copy. With a
// cap on the database, the log has a share of its own, and the file the rest. Any thread may ask; each answer is
// measured afresh.
class LogRoom {
public:
    static constexpr int64_t headBytes = 32;
    static constexpr int64_t frameHeadBytes = 24;
    // Kept free whatever the log holds: the index of the log beside it, and what the transaction that passes the line
    // may add. A small disk keeps a sixteenth of its size, and never less than the least.
    static constexpr int64_t spareBytes = 512 << 10, leastSpareBytes = 64 << 10;

    // `capBytes` is 0 where the disk alone bounds the database.
    LogRoom(const std::string& file, int64_t capBytes, int64_t pageBytes, int mostPages);

    // What the file, with a cap of `capBytes`, may hold; the log takes a quarter of the cap.
    static int64_t FileShare(int64_t capBytes) { return capBytes - LogShare(capBytes); }
    static int64_t LogShare(int64_t capBytes) { return capBytes / 4; }

    struct Measure {
        bool known = false;  // statvfs answered
        int64_t freeBytes = 0, logFileBytes = 0;
        int64_t diskBytes = 0;  // the disk's size; 0 where it is not known
    };
    static int64_t SpareBytes(const Measure& measure) {
        return measure.diskBytes > 0 ? std::clamp(measure.diskBytes / 16, leastSpareBytes, spareBytes) : spareBytes;
    }
    Measure Take() const;

    // The longest, in pages, that a log now `logPages` long, `pendingPages` of them not yet in the file, may grow.
    // Never shorter than it is.
    int Bound(const Measure& measure, int logPages, int pendingPages) const;
    // How many pages the disk alone lets the log grow by, whatever its own bound: while this is more than a commit
    // adds, a log at its line has reached its size, not the disk's room, and is started over rather than refused.
    int64_t RoomPages(const Measure& measure, int logPages, int pendingPages) const;
    // The most it may ever hold: its own bound, or its share of the cap.
    int Most() const { return most; }
    // The disk's room that a log at its most, and its copy into the file, need.
    int64_t RoomForMost() const { return most * (frameBytes + pageBytes) + headBytes + spareBytes; }

    int64_t PageBytes() const { return pageBytes; }
    int64_t FrameBytes() const { return frameBytes; }

private:
    const std::string folder, log;
    const int64_t pageBytes, frameBytes;
    const int most;
};

}  // namespace server
