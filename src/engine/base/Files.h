#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Leaves either the old content or the new, whenever the process dies. Makes the folders on the way.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, int mode = 0644);

// A file of the baked content: "data/TableHero.json". The content is the folder that SetContentFolder named, or else
// the first of these that exists: ../share/PROGRAM/content beside the program (installed), ../content and
// ../../content beside it (the builds), and ./content.
std::filesystem::path ContentPath(std::string_view relative = {});
// Before anything is read, as a program's --content does.
void SetContentFolder(const std::filesystem::path& folder);

}  // namespace engine
