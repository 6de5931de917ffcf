/*
 * Works out how far a write-ahead log may grow. Take measures the disk and the log's file,
 * RoomPages turns that into pages, and Bound never answers less than the log's present length.
 * When statvfs fails, only the fixed limit applies.
 */
#include "server/LogRoom.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>

namespace server {

// A cap of 1048576 bytes with 4096-byte pages leaves the log 262144, so (262144 - 32) / 4120 = 63
// pages, if `mostPages` allows.
LogRoom::LogRoom(const std::string& file, int64_t capBytes, int64_t pageBytes, int mostPages)
    : folder(std::filesystem::absolute(file).parent_path()),
      log(file + "-wal"),
      pageBytes(pageBytes),
      frameBytes(pageBytes + frameHeadBytes),
      most(capBytes > 0 ? int(std::clamp<int64_t>((LogShare(capBytes) - headBytes) / frameBytes, 0, mostPages))
                        : mostPages) {}

LogRoom::Measure LogRoom::Take() const {
    Measure measure;
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) != 0) return measure;
    measure.known = true;
    measure.freeBytes = int64_t(disk.f_bavail) * int64_t(disk.f_frsize);
    measure.diskBytes = int64_t(disk.f_blocks) * int64_t(disk.f_frsize);
    struct stat file {};
    if (stat(log.c_str(), &file) == 0) measure.logFileBytes = file.st_size;
    return measure;
}

int64_t LogRoom::RoomPages(const Measure& measure, int logPages, int pendingPages) const {
    if (!measure.known) return most;
    const int64_t room = measure.freeBytes - SpareBytes(measure) - int64_t(pendingPages) * pageBytes;
    if (room <= 0) return 0;
    // Pages that the log's file holds already past its end take room only for their copy.
    const int64_t inPlace = std::max<int64_t>(0, (measure.logFileBytes - headBytes) / frameBytes - logPages);
    // With 100000 bytes of room and 10 pages of 4096 in place, those take 40960; the other 59040
    // pay 8216 a page, giving 10 + 7 = 17.
    return room <= inPlace * pageBytes ? room / pageBytes
                                       : inPlace + (room - inPlace * pageBytes) / (pageBytes + frameBytes);
}

int LogRoom::Bound(const Measure& measure, int logPages, int pendingPages) const {
    const int64_t more = RoomPages(measure, logPages, pendingPages);
    return int(std::clamp<int64_t>(logPages + more, logPages, std::max(most, logPages)));
}

}  // namespace server
