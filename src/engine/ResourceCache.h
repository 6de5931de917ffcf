#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"

namespace engine {

// ASCII letters to lower case.
std::string FoldCase(std::string_view text);

// The content file of a resource path, with the first of the extensions that exists.
std::optional<std::filesystem::path> FindContentFile(std::string_view path,
                                                     std::initializer_list<const char*> extensions);

// Loaded resources of one kind, by path in any case. Their addresses never change.
template <class T>
class ResourceCache {
public:
    T* Find(std::string_view path) const {
        const auto found = items.find(FoldCase(path));
        return found == items.end() ? nullptr : found->second.get();
    }

    T* Add(std::string_view path, std::unique_ptr<T> item) {
        return items.try_emplace(FoldCase(path), std::move(item)).first->second.get();
    }

    // Once only: what asks for a missing thing tends to ask in every frame.
    void ReportMissing(std::string_view kind, std::string_view path) {
        if (reported.emplace(path).second) LogError("missing {} \"{}\"", kind, path);
    }

private:
    std::unordered_map<std::string, std::unique_ptr<T>> items;
    std::unordered_set<std::string> reported;
};

}  // namespace engine
