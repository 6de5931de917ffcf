/*
 * Take records the state of the disk and the files as plain values, and MayWriteSince compares two
 * such records to tell whether another try is worthwhile. WhyNotWritten works apart from them: it
 * tries the files themselves and adds the first failure to the message.
 */
#include "server/DiskLook.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace server {

namespace {

// The index of a log of up to 4,096 pages takes 32 KB.
constexpr int64_t indexBytes = 32 << 10;

}  // namespace

DiskLook DiskLook::Take(const std::string& file) {
    DiskLook look;
    // Made absolute first, since a bare file name has an empty parent path.
    const std::string folder = std::filesystem::absolute(file).parent_path();
    struct statvfs disk {};
    if (statvfs(folder.c_str(), &disk) == 0) {
        look.known = true;
        look.readOnly = (disk.f_flag & ST_RDONLY) != 0;
        look.freeBytes = int64_t(disk.f_bavail) * int64_t(disk.f_frsize);
        look.freeInodes = int64_t(disk.f_favail);
    }
    for (const std::string& path : {folder, file, file + "-wal", file + "-shm"}) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            // A missing file leaves a mark too, so that its coming or going changes the text.
            look.files += "-;";
            continue;
        }
        look.files += fmt::format("{:o} {} {}:{} {}.{};", status.st_mode, status.st_size, status.st_uid, status.st_gid,
                                  status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
    }
    return look;
}

bool DiskLook::MayWriteSince(const DiskLook& before) const {
    // Without both measurements nothing can be ruled out, so a try is allowed.
    if (!known || !before.known) return true;
    if (readOnly) return false;
    // From 100,000 free bytes it takes 132,768 to count as more room, while a single inode more is
    // enough.
    return before.readOnly || freeInodes > before.freeInodes || freeBytes >= before.freeBytes + indexBytes ||
           files != before.files;
}

std::string WhyNotWritten(const std::string& file, const std::string& said) {
    // Words that end in a bracket count as explained already, so a second call adds nothing.
    if (said.ends_with(")")) return said;
    // Each file as the connection would have it, and how much it would write of it first.
    struct Need {
        std::string path;
        int64_t bytes;
        const char* what;
    };
    for (const Need& need : {Need{file, 4096, "the file"}, Need{file + "-wal", 4096, "its log"},
                             Need{file + "-shm", indexBytes, "its log's index"}}) {
        const bool there = std::filesystem::exists(need.path);
        // O_EXCL makes the open fail if the file has appeared since the check, so the unlink below
        // meets only a file made here.
        const int opened =
            ::open(need.path.c_str(), there ? O_RDWR | O_CLOEXEC : O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        int cause = opened < 0 ? errno : 0;
        if (opened >= 0 && !there) {
            // An empty file can be made on a full disk; only writing shows whether there is room.
            const std::string page(size_t(need.bytes), 0);
            if (::write(opened, page.data(), page.size()) != ssize_t(page.size())) cause = errno ? errno : ENOSPC;
            ::unlink(need.path.c_str());
        }
        if (opened >= 0) ::close(opened);
        if (cause != 0) {
            // For example, the words given are followed by "(its log cannot be made: No space left
            // on device)".
            return fmt::format("{} ({} cannot be {}: {})", said, need.what, there ? "written" : "made",
                               std::strerror(cause));
        }
    }
    return said;
}

}  // namespace server
