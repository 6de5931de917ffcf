/*
 * Reads whole files, replaces files in one step, and resolves paths in the content folder. The
 * folder is searched for once, on the first use of ContentFolder, and kept in a static that
 * SetContentFolder overwrites.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// One write may take only part of the content, so the rest is offered again until none is left; an
// interrupted call is simply repeated.
bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(size_t(written));
    }
    return true;
}

fs::path FindContentFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error), programs = program.parent_path();
    // An installed program, whose share folder bears its name; the main build; and the builds nested in it.
    for (const fs::path& place :
         {"../share" / program.filename() / "content", fs::path("../content"), fs::path("../../content")}) {
        // For a program at /opt/bin/game the first try is /opt/bin/../share/game/content, which
        // comes back as /opt/share/game/content.
        if (fs::is_directory(programs / place, error)) return (programs / place).lexically_normal();
    }
    return "content";
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::streamsize(size))) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const fs::path& file, std::string_view content, int mode) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);

    // The draft lies beside its target because a rename replaces a file in one step only within
    // one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // mkostemp makes the file for its owner alone, hence the fchmod. The fsync comes before the
    // rename, so that the new name never stands for content not yet on the disk.
    bool written = fchmod(descriptor, mode_t(mode)) == 0 && WriteAll(descriptor, content) && fsync(descriptor) == 0;
    // close stands first in the condition, so that the descriptor is released even after a failed
    // write.
    written = close(descriptor) == 0 && written;
    if (written && rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

namespace {

fs::path& ContentFolder() {
    static fs::path folder = FindContentFolder();
    return folder;
}

}  // namespace

fs::path ContentPath(std::string_view relative) { return ContentFolder() / relative; }

void SetContentFolder(const fs::path& folder) { ContentFolder() = fs::absolute(folder).lexically_normal(); }

}  // namespace engine
