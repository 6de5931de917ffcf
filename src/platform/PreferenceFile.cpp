/*
 * Loads, changes and copies the preferences through one SQLite connection, `database`, which the
 * methods share. Read opens it afresh; Write uses the open one, or connects if there is none, and
 * puts its changes into one transaction. CopyTo runs Read first and then takes the image from the
 * connection that it opened. A null `database` means that the last connect or write failed, or
 * that nothing has been opened yet.
 */
#include "platform/PreferenceFile.h"

#include "engine/base/Files.h"

#include <sqlite3.h>

#include <algorithm>

namespace platform {

namespace {

std::string Text(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the bytes of the converted text, and
    // zero bytes inside it survive. A NULL column gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

PreferenceValue Value(sqlite3_stmt* row, int column) {
    // The type belongs to the cell, not the column: `value` is declared without one, so SQLite
    // converts nothing, and a float 3.0 comes back as a float, not as the integer 3.
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return Text(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite does not copy the text, so the string must live until the
    // statement has been stepped.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* handle) const { sqlite3_finalize(handle); }

bool PreferenceFile::Connect(int flags) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, and that must be closed too, so
    // it is owned before the status is looked at. This also closes any earlier connection.
    database.reset(handle);
    if (status != SQLITE_OK) database.reset();
    // Somebody may be looking into the file with a tool.
    else
        sqlite3_busy_timeout(handle, 2000);
    return database != nullptr;
}

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    // Null when the SQL could not be prepared; the reason stays with the connection, where Read
    // looks it up.
    return Statement(statement);
}

bool PreferenceFile::Run(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PreferenceFile::Health PreferenceFile::Read(PreferenceMap& values) {
    if (!Connect(0)) return Health::Unreachable;
    const auto failure = [&] {
        // A plain error here is a missing table, as in a file cut down to nothing.
        const int code = sqlite3_errcode(database.get());
        // Other codes, such as a file locked by another program, say nothing about the content and
        // must not pass for damage.
        return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR ? Health::Damaged
                                                                                       : Health::Unreachable;
    };

    // Stops at the first problem; a sound file gives the single row "ok".
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return failure();
    if (Text(check.get(), 0) != "ok") return Health::Damaged;

    const Statement rows = Prepare("SELECT key, value FROM prefs");
    if (!rows) return failure();
    PreferenceMap read;
    int status;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) read[Text(rows.get(), 0)] = Value(rows.get(), 1);
    // The loop also ends on an error, so only SQLITE_DONE shows that all rows were read.
    if (status != SQLITE_DONE) return failure();
    values = std::move(read);
    return Health::Good;
}

bool PreferenceFile::Store(const std::string& key, const std::optional<PreferenceValue>& value) {
    const Statement statement =
        Prepare(value ? "REPLACE INTO prefs(key, value) VALUES(?1, ?2)" : "DELETE FROM prefs WHERE key = ?1");
    if (!statement || Bind(statement.get(), 1, key) != SQLITE_OK) return false;
    // The type held in the variant picks the Bind overload.
    if (value && std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value) != SQLITE_OK)
        return false;
    return sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool PreferenceFile::Write(const Changes& changes) {
    // Only here may the file be created; Read reports a missing one as Unreachable.
    if (!database && !Connect(SQLITE_OPEN_CREATE)) return false;
    // IMMEDIATE takes the write lock at the start, so a busy file fails here, after the timeout,
    // and not halfway through. The first change that fails ends the chain before COMMIT.
    const bool written =
        Run("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)") &&
        std::ranges::all_of(changes, [&](const auto& change) { return Store(change.first, change.second); }) &&
        Run("COMMIT");
    // Closing rolls back, and the next attempt notices if the disk has become writable.
    if (!written) database.reset();
    return written;
}

bool PreferenceFile::CopyTo(const std::filesystem::path& target) {
    // What has gone bad while the game ran must not replace the good copy.
    PreferenceMap checked;
    if (Read(checked) != Health::Good) return false;
    sqlite3_int64 size = 0;
    // The image is a copy that SQLite allocated, hence its own deleter; it is null on failure.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> image(
        sqlite3_serialize(database.get(), "main", &size, 0), sqlite3_free);
    return image &&
           engine::WriteFileAtomically(target, {reinterpret_cast<const char*>(image.get()), static_cast<size_t>(size)});
}

}  // namespace platform
