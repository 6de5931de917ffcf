#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"

namespace server {

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    Check(result);
    // With a write-ahead log, whatever was committed is in the log's file when the commit returns, so it outlives the
    // process without a sync for each request; the checkpoints sync the log before they copy it back.
    Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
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
            if (now - db.waitingSince >= std::chrono::milliseconds(db.waitMs)) return 0;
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

void Database::WriteLogHead() {
    Transaction([&] {
        const int64_t version = First<int64_t>("PRAGMA user_version").value_or(0);
        Script(fmt::format("PRAGMA user_version = {}", version).c_str());
    });
}

void Database::Check(int result) const {
    if ((result & 0xff) == SQLITE_BUSY) throw DatabaseBusy(sqlite3_errmsg(connection.get()));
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
    : db(file), gate(file), thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

Checkpointer::~Checkpointer() = default;

void Checkpointer::Grown(int pages) {
    logPages = pages;
    ++commits;
    if (pages >= holdPages && !holding) {
        // The commit has let go of the writer's lock, so another connection may take it here; a checkpoint that holds
        // it, or is about to, needs no gate.
        const std::lock_guard lock(gateMutex);
        if (!holding && gate.HoldWriters()) {
            gated = true;
            holding = true;
        }
    }
    if (Pending() < startPages && !gated) return;
    { const std::lock_guard lock(mutex); }
    grown.notify_one();
}

void Checkpointer::Run(std::stop_token stop) {
    using namespace std::chrono_literals;
    const auto due = [&] {
        return gated || Pending() >= startPages || (logPages >= nearPages && logPages != startedOverAt);
    };
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        const int64_t before = commits;
        const bool woken = grown.wait_for(lock, stop, 1s, due);
        if (stop.stop_requested()) return;
        const bool quiet = !woken && commits == before;
        if (!woken && (!quiet || logPages == 0)) continue;
        lock.unlock();
        std::optional<Database::Checkpointed> copied;
        try {
            copied = Copy(quiet);
        } catch (const DatabaseError& error) {
            if (!failing) engine::LogInfo("the server's log could not be copied into its file: {}", error.what());
            failing = true;
            lock.lock();
            grown.wait_for(lock, stop, retryAfter, [] { return false; });
            continue;
        }
        if (failing) engine::LogInfo("the server's log is copied into its file again");
        failing = false;
        lock.lock();
        if (copied) copiedPages = copied->copiedPages;
        if (copied && copied->logPages == 0) logPages = 0;
    }
}

std::optional<Database::Checkpointed> Checkpointer::Copy(bool quiet) {
    using enum Database::Checkpoint;
    // Checkpoints that take the writer's lock say so, so that requests which would write wait aside meanwhile and let
    // the others go on. Whatever happens, the round ends with the lock let go.
    struct Hold {
        Checkpointer& checkpointer;
        explicit Hold(Checkpointer& checkpointer) : checkpointer(checkpointer) {
            const std::lock_guard lock(checkpointer.gateMutex);
            checkpointer.holding = true;
        }
        ~Hold() { checkpointer.LetGo(); }
    };
    struct Round {
        Checkpointer& checkpointer;
        ~Round() { checkpointer.LetGo(); }
    } round{*this};
    auto copied = db.CheckpointLog(Passive);
    if (quiet && copied && copied->copiedPages == copied->logPages) {
        const Hold hold(*this);
        if (db.CheckpointLog(Empty)) copied = Database::Checkpointed{};
    } else if (logPages >= nearPages) {
        // What came in during the copy is copied too before the writer is held, so that it is held for little.
        // Also when all was copied: a reader in the log at the next commit kept it from starting over.
        if (copied && copied->copiedPages < copied->logPages) copied = db.CheckpointLog(Passive);
        startedOverAt = logPages;
        const Hold hold(*this);
        // The checkpoint takes the lock over from the gate, and a commit that comes between is waited for.
        OpenGate();
        if (const auto over = db.CheckpointLog(StartOver, 2000)) {
            copied = over;
            try {
                db.WriteLogHead();
            } catch (const DatabaseError&) {
                // The writer kept its lock for longer than the wait, and its commit wrote the head; or the disk is
                // full, and the next commit writes it once there is room.
            }
        }
    }
    return copied;
}

void Checkpointer::OpenGate() {
    const std::lock_guard lock(gateMutex);
    if (gated) gate.LetWritersGo();
    gated = false;
}

void Checkpointer::LetGo() {
    const std::lock_guard lock(gateMutex);
    if (gated) gate.LetWritersGo();
    gated = false;
    holding = false;
}

}  // namespace server
