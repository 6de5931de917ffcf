#include "server/Database.h"

#include <sqlite3.h>

namespace server {

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    // With a write-ahead log, whatever was committed outlives the process without a sync for each request.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA busy_timeout = 2000");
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

std::optional<Database::Checkpointed> Database::CheckpointLog(Checkpoint how, int waitMs) {
    sqlite3_busy_timeout(connection.get(), waitMs);
    const int mode = how == Checkpoint::Passive ? SQLITE_CHECKPOINT_PASSIVE : SQLITE_CHECKPOINT_TRUNCATE;
    Checkpointed done;
    const int result = sqlite3_wal_checkpoint_v2(connection.get(), nullptr, mode, &done.logPages, &done.copiedPages);
    if (result == SQLITE_BUSY) return std::nullopt;
    Check(result);
    return done;
}

void Database::Check(int result) const {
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

Checkpointer::Checkpointer(const std::string& file)
    : db(file), thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

Checkpointer::~Checkpointer() = default;

void Checkpointer::Grown(int pages) {
    logPages = pages;
    const int copied = copiedPages;
    // A log shorter than what was copied of it has started again from its beginning.
    if ((pages >= copied ? pages - copied : pages) < startPages) return;
    { const std::lock_guard lock(mutex); }
    grown.notify_one();
}

void Checkpointer::Run(std::stop_token stop) {
    using namespace std::chrono_literals;
    const auto pending = [&] {
        const int pages = logPages, copied = copiedPages;
        return pages >= copied ? pages - copied : pages;
    };
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // After a second without enough to start on, whatever is left is copied, and the log emptied if it can be.
        grown.wait_for(lock, stop, 1s, [&] { return pending() >= startPages; });
        if (stop.stop_requested() || logPages == 0) continue;
        lock.unlock();
        const auto copied = db.CheckpointLog(Database::Checkpoint::Passive);
        bool emptied = false;
        if (copied && copied->copiedPages == copied->logPages) {
            emptied = db.CheckpointLog(Database::Checkpoint::Empty).has_value();
        } else if (copied && copied->logPages >= mostPages) {
            emptied = db.CheckpointLog(Database::Checkpoint::Empty, 2000).has_value();
        }
        lock.lock();
        if (emptied) {
            logPages = 0;
            copiedPages = 0;
        } else if (copied) {
            copiedPages = copied->copiedPages;
        }
    }
}

}  // namespace server
