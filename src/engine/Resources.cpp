/*
 * Resolves extensionless resource paths to content files by trying extensions in the order given,
 * and reads text through that lookup.
 */
#include "engine/Resources.h"

#include "engine/ResourceCache.h"
#include "engine/base/Files.h"

namespace engine {

std::string FoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        // Other bytes, including those of UTF-8 sequences, pass through unchanged.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return folded;
}

std::optional<std::filesystem::path> FindContentFile(std::string_view path,
                                                     std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        // Appending keeps dots in the name: "v1.2" becomes "v1.2.json".
        auto file = ContentPath(std::string(path) + extension);
        // With an error code the test returns false instead of throwing.
        if (std::error_code error; std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> FindText(std::string_view path) {
    const auto file = FindContentFile(path, {".json", ".txt", ".xml"});
    return file ? ReadFile(*file) : std::nullopt;
}

}  // namespace engine
