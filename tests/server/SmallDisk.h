#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <fmt/format.h>

// A small file system of its own, of `mb` MB, mounted for the test and gone after it.
class SmallDisk {
public:
    // `more` adds options of the mount, as "nr_inodes=N"; `flags` its flags, as MS_RDONLY.
    SmallDisk(const std::filesystem::path& at, int mb, const std::string& more = {}, unsigned long flags = 0)
        : folder(at) {
        std::filesystem::create_directories(folder);
        const std::string size = fmt::format("size={}m", mb) + (more.empty() ? "" : "," + more);
        if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | flags, size.c_str()) == 0) {
            mounted = true;
        } else {
            why = std::strerror(errno);
        }
    }
    ~SmallDisk() {
        if (mounted) umount2(folder.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove(folder, ignored);
    }
    SmallDisk(const SmallDisk&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Why() const { return why; }

    // Fills what the database has left of the disk, but for a few KB; again, what it has given back since.
    void FillUp() {
        std::ofstream out(folder / "ballast", std::ios::binary | std::ios::app);
        const std::string chunk(4096, 'x');
        while (out.write(chunk.data(), std::streamsize(chunk.size())) && out.flush()) {
        }
    }
    void MakeRoom() { std::filesystem::remove(folder / "ballast"); }

    // Fills the disk until no more than `freeBytes` are left, in pieces of `pieceBytes` but for the last ones, and
    // gives back what the last piece did not fill of its own. Pieces are files of their own, so that some may be
    // taken away again (`FreePieces`).
    void FillTo(int64_t freeBytes, int64_t pieceBytes = 64 << 10) {
        const std::string chunk(4096, 'x');
        for (int64_t piece = pieceBytes; FreeBytes() > freeBytes && piece >= 4096;) {
            if (FreeBytes() - piece < freeBytes) {
                piece /= 2;
                continue;
            }
            std::ofstream out(folder / fmt::format("piece{}", pieces++), std::ios::binary);
            for (int64_t n = 0; n < piece / 4096 && out.write(chunk.data(), 4096) && out.flush(); ++n) {
            }
            if (!out) break;
        }
    }
    // Takes away pieces until at least `bytes` more are free.
    void FreePieces(int64_t bytes) {
        const int64_t wanted = FreeBytes() + bytes;
        while (pieces > 0 && FreeBytes() < wanted) std::filesystem::remove(folder / fmt::format("piece{}", --pieces));
    }

    // Waits, 5 s at most, until every inode in use is a file or folder that is there, the disk's own folder with them;
    // whether that came. A killed process lets go of what it had open a moment after it has ended: a file of it
    // removed since, as the log's index, holds its inode and its room until then.
    bool Settle() const {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);;) {
            struct statvfs disk {};
            if (statvfs(folder.c_str(), &disk) != 0) return false;
            const auto there = std::distance(std::filesystem::recursive_directory_iterator(folder),
                                             std::filesystem::recursive_directory_iterator{});
            if (disk.f_files - disk.f_ffree == uintmax_t(there) + 1) return true;
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int64_t FreeBytes() const {
        struct statvfs disk {};
        return statvfs(folder.c_str(), &disk) == 0 ? int64_t(disk.f_bavail) * int64_t(disk.f_frsize) : -1;
    }

    const std::filesystem::path folder;

private:
    bool mounted = false;
    int pieces = 0;
    std::string why;
};
