#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceWriter;

// Typed values that outlive the process. Reads come from memory; a thread of the store's own makes every change
// durable, so nobody flushes and no frame waits for the disk. Until a folder is opened, nothing is stored.
class Preferences {
public:
    enum class OpenResult { Opened, InUse, Unusable };
    // What the player should be told.
    enum class Notice {
        RestoredFromCopy,  // the file was damaged; the last good copy took its place
        StartedAfresh,     // it was damaged and so was the copy
        CannotWrite,       // the disk is full or read-only; changes are kept in memory and tried again
    };

    static Preferences& I();
    Preferences();
    ~Preferences();

    // Replaces the values with those of `folder`/prefs.db. InUse means that another game has the folder.
    OpenResult Open(const std::filesystem::path& folder);
    // Writes what is still waiting and lets the folder go. The values stay readable.
    void Close();
    // Waits until every change so far is on disk; false if that failed.
    bool Flush();
    // Each notice once. The main loop asks every frame.
    std::optional<Notice> TakeNotice();

    // The fallback also stands in for a value of another type.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto entry = values.find(key);
        const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }
    bool Has(std::string_view key) const { return values.contains(key); }

    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void Clear();

private:
    PreferenceMap values;
    std::unique_ptr<PreferenceWriter> writer;
    std::optional<Notice> notice;
};

}  // namespace platform
