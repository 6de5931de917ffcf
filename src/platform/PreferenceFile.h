#pragma once

#include "platform/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One SQLite file with the table prefs(key, value).
class PreferenceFile {
public:
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<PreferenceValue>>;
    enum class Health { Good, Damaged, Unreachable };

    explicit PreferenceFile(std::filesystem::path file) : file(std::move(file)) {}

    // Checks the whole file; `values` is touched only when it is Good. Never creates it.
    Health Read(PreferenceMap& values);
    // All of the changes or none.
    bool Write(const Changes& changes);
    // Replaces `target` in one step.
    bool CopyTo(const std::filesystem::path& target);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    bool Connect(int flags);
    Statement Prepare(const char* sql);
    bool Run(const char* sql);
    bool Store(const std::string& key, const std::optional<PreferenceValue>& value);

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace platform
