#include "server/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

#include "server/Checkpointer.h"

namespace server {

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

namespace {

// The file's name as a URI, which alone takes the options of a file opened to read.
std::string FileUri(const std::string& file, const char* options) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("/-._~", c)) {
            uri += c;
        } else {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return uri + "?" + options;
}

// Whether the log beside the file may hold commits: it is there, and longer than its head. A log that cannot be
// looked at may.
bool LogHoldsCommits(const std::string& file) {
    constexpr uintmax_t logHeadBytes = 32;
    std::error_code unknown;
    const uintmax_t bytes = std::filesystem::file_size(file + "-wal", unknown);
    if (unknown) return unknown != std::errc::no_such_file_or_directory;
    return bytes > logHeadBytes;
}

// A connection that only reads keeps the log's index in its own memory, from a file of the index that it opens to
// read alone and never grows; so that file is all it needs beside the log, and may be empty. It is made where it is
// not, as the file's owner would have it, which takes an inode but no room.
void MakeIndexFile(const std::string& file) {
    const std::string index = file + "-shm";
    struct stat database {};
    if (::stat(file.c_str(), &database) != 0) return;  // the open that follows says why
    const int made = ::open(index.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, database.st_mode & 0666);
    if (made < 0 && errno == EEXIST) return;
    if (made < 0) throw LogUnread(fmt::format("its log's index cannot be made ({})", std::strerror(errno)));
    [[maybe_unused]] const int owned = ::fchown(made, database.st_uid, database.st_gid);
    ::close(made);
}

}  // namespace

Database::Database(const std::string& file, Open open) { OpenFile(file, open); }

void Database::Reopen(const std::string& file, Open open) {
    statements.clear();
    connection.reset();
    writes = Writes::Taken;
    OpenFile(file, open);
}

void Database::OpenFile(const std::string& file, Open open) {
    sqlite3* opened = nullptr;
    const bool toRead = open == Open::ToRead && file != ":memory:" && !file.empty();
    const bool withLog = toRead && LogHoldsCommits(file);
    readsLog = withLog;
    if (withLog) MakeIndexFile(file);
    const int result =
        !toRead ? sqlite3_open(file.c_str(), &opened)
                : sqlite3_open_v2(FileUri(file, withLog ? "mode=ro&readonly_shm=1" : "mode=ro&immutable=1").c_str(),
                                  &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    try {
        Check(result);
        if (toRead) {
            // Reads the file's first page, through the log where there is one, so that what cannot be read fails
            // here and not at the first request.
            First<int64_t>("PRAGMA schema_version");
            TakeWrites(Writes::Refused);
        } else {
            // With a write-ahead log, whatever was committed is in the log's file when the commit returns, so it
            // outlives the process without a sync for each request; the checkpoints sync the log before they copy
            // it back.
            Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
        }
    } catch (const DatabaseError& error) {
        // The last failure of the system, unless it was only a look for a file that is not there.
        const int cause = opened ? sqlite3_system_errno(opened) : 0;
        statements.clear();
        connection.reset();
        std::string said =
            cause != 0 && cause != ENOENT ? fmt::format("{} ({})", error.what(), std::strerror(cause)) : error.what();
        if (withLog) throw LogUnread(fmt::format("its log cannot be read: {}", said));
        throw DatabaseError(said);
    }
    WaitForLocks(2000);
}

// In steps of a fifth of a millisecond, so that a request goes on as soon as a checkpoint lets it, rather than at the
// next of the ever longer sleeps of SQLite's own wait.
void Database::WaitForLocks(int ms) {
    waitMs = ms;
    sqlite3_busy_handler(
        connection.get(),
        [](void* waiting, int tries) {
            auto& db = *static_cast<Database*>(waiting);
            const auto now = std::chrono::steady_clock::now();
            if (tries == 0) db.waitingSince = now;
            if (now - db.waitingSince >= std::chrono::milliseconds(db.waitMs) || now >= db.waitDue) return 0;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return 1;
        },
        this);
}

void Database::Script(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

void Database::LeaveCheckpointsTo(Checkpointer& checkpointer) {
    // Turning automatic checkpoints off takes away the hook that ran them, so ours comes after.
    Script("PRAGMA wal_autocheckpoint = 0");
    sqlite3_wal_hook(
        connection.get(),
        [](void* to, sqlite3*, const char*, int logPages) {
            static_cast<Checkpointer*>(to)->Grown(logPages);
            return SQLITE_OK;
        },
        &checkpointer);
}

std::optional<Database::Checkpointed> Database::CheckpointLog(Checkpoint how, int ms) {
    WaitForLocks(ms);
    const int mode = how == Checkpoint::Passive     ? SQLITE_CHECKPOINT_PASSIVE
                     : how == Checkpoint::StartOver ? SQLITE_CHECKPOINT_RESTART
                                                    : SQLITE_CHECKPOINT_TRUNCATE;
    Checkpointed done;
    const int result = sqlite3_wal_checkpoint_v2(connection.get(), nullptr, mode, &done.logPages, &done.copiedPages);
    if (result == SQLITE_BUSY) return std::nullopt;
    Check(result);
    return done;
}

bool Database::HoldWriters() {
    WaitForLocks(0);
    try {
        Run("BEGIN IMMEDIATE");
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

void Database::LetWritersGo() { RollBack(); }

void Database::TakeWrites(Writes now) {
    if ((now == Writes::Taken) != (writes == Writes::Taken)) {
        Script(now == Writes::Taken ? "PRAGMA query_only = 0" : "PRAGMA query_only = 1");
    }
    writes = now;
}

int64_t Database::Changes() const { return sqlite3_total_changes64(connection.get()); }

void Database::WriteLogHead() {
    Transaction([&] {
        const int64_t version = First<int64_t>("PRAGMA user_version").value_or(0);
        Script(fmt::format("PRAGMA user_version = {}", version).c_str());
    });
}

void Database::Check(int result) const {
    if ((result & 0xff) == SQLITE_BUSY) throw DatabaseBusy(sqlite3_errmsg(connection.get()));
    if ((result & 0xff) == SQLITE_FULL) throw DatabaseFull(sqlite3_errmsg(connection.get()));
    if ((result & 0xff) == SQLITE_READONLY && writes == Writes::Held) throw DatabaseBusy("writes are held for now");
    if ((result & 0xff) == SQLITE_READONLY && writes == Writes::Refused)
        throw WriteRefused("writes are refused for now");
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(connection.get()));
    }
}

// Fails, harmlessly, when the error has rolled the transaction back already.
void Database::RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

Database::Cursor::Cursor(Database& database, const char* sql) : database(database) {
    auto& cached = database.statements[sql];
    if (!cached) {
        database.Check(sqlite3_prepare_v2(database.connection.get(), sql, -1, &statement, nullptr));
        cached.reset(statement);
    }
    statement = cached.get();
}

Database::Cursor::~Cursor() { sqlite3_reset(statement); }

bool Database::Cursor::Next() {
    const int result = sqlite3_step(statement);
    database.Check(result);
    column = 0;
    return result == SQLITE_ROW;
}

void Database::Cursor::BindReal(double value) { database.Check(sqlite3_bind_double(statement, ++parameter, value)); }
void Database::Cursor::BindInteger(int64_t value) { database.Check(sqlite3_bind_int64(statement, ++parameter, value)); }

void Database::Cursor::BindText(std::string_view value) {
    const char* text = value.empty() ? "" : value.data();
    database.Check(sqlite3_bind_text(statement, ++parameter, text, int(value.size()), SQLITE_TRANSIENT));
}

double Database::Cursor::Real() { return sqlite3_column_double(statement, column++); }
int64_t Database::Cursor::Integer() { return sqlite3_column_int64(statement, column++); }

std::string Database::Cursor::Text() {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = size_t(sqlite3_column_bytes(statement, column++));
    return text ? std::string(text, size) : std::string();
}

}  // namespace server
