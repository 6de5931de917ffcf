#pragma once

#include <sys/mount.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

// A small file system of its own, of `mb` MB, mounted for the test and gone after it.
class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& at, int mb) : folder(at) {
        std::filesystem::create_directories(folder);
        const std::string size = fmt::format("size={}m", mb);
        if (mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) == 0) {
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

    int64_t FreeBytes() const {
        struct statvfs disk {};
        return statvfs(folder.c_str(), &disk) == 0 ? int64_t(disk.f_bavail) * int64_t(disk.f_frsize) : -1;
    }

    const std::filesystem::path folder;

private:
    bool mounted = false;
    std::string why;
};
