#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Leaves either the old content or the new, whenever the process dies. Makes the folders on the way.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content, int mode = 0644);

// A file of the baked content, which lies beside the program: "data/TableHero.json".
std::filesystem::path ContentPath(std::string_view relative = {});

}  // namespace engine
