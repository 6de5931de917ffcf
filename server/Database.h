#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A lock that another connection held for longer than this one waits, or a transaction that began reading before
// another connection changed the log.
struct DatabaseBusy : DatabaseError {
    using DatabaseError::DatabaseError;
};

// A write on a connection that takes none for now (`RefuseWrites`), as while its log has no room to grow.
struct WriteRefused : DatabaseError {
    using DatabaseError::DatabaseError;
};

// A write that found no page left: on a full disk, or at the file's cap (`max_page_count`).
struct DatabaseFull : DatabaseError {
    using DatabaseError::DatabaseError;
};

// A file whose log holds commits that cannot be read for now, as where the index of the log can be made nowhere: the
// file alone would answer with less than was committed.
struct LogUnread : DatabaseError {
    using DatabaseError::DatabaseError;
};

class Checkpointer;

// One SQLite connection. A statement is a string literal, prepared once; values are always bound. Not thread-safe.
class Database {
public:
    // A file opened `ToRead` takes no writes: each is refused (WriteRefused). It is read with its log where the log
    // holds commits, the log's index kept by this connection alone, so that no room is needed beside the file but an
    // empty file of the index; and as it stands where the log holds none, so that nothing at all is needed beside it.
    // Where the log holds commits that cannot be read, it throws LogUnread. No other connection of the process may
    // write the file while this one is open.
    enum class Open { ToWrite, ToRead };
    explicit Database(const std::string& file, Open open = Open::ToWrite);
    Database() = default;  // opens nothing, until `Reopen`
    Database(const Database&) = delete;

    // Opens `file` again, in place of what this connection had open; on failure it has none and throws.
    void Reopen(const std::string& file, Open open);
    // Whether the file was opened `ToRead` through its log, which every open reads whole.
    bool ReadsItsLog() const { return readsLog; }

    void Script(const char* sql);

    // This connection's commits no longer copy the write-ahead log back into the file themselves: they tell
    // `checkpointer` how long the log has grown, and it copies from a thread of its own.
    void LeaveCheckpointsTo(Checkpointer& checkpointer);

    // How far a checkpoint came: the log's length in pages, and how many of them are now in the file. Nothing when
    // another connection held what the checkpoint had to wait for.
    struct Checkpointed {
        int logPages = 0, copiedPages = 0;
    };
    // A passive checkpoint copies what it can and never waits. One that starts the log over copies all, waiting up to
    // `ms` for the writer, who then waits for it, and for the readers; one that empties it truncates it too.
    enum class Checkpoint { Passive, StartOver, Empty };
    std::optional<Checkpointed> CheckpointLog(Checkpoint how, int ms = 0);
    // The first commit after the log starts over writes its head and syncs it. This one changes nothing else, so that
    // the sync falls to this connection and not to whichever comes next.
    void WriteLogHead();
    // Takes the writer's lock without waiting, if nobody holds it, and keeps it until `LetWritersGo`. Writing
    // nothing, it leaves the log as it is.
    bool HoldWriters();
    void LetWritersGo();
    // Whether this connection writes. While writes are held or refused, every statement that would write fails at
    // once, before it takes any lock, as one that meets the writer's lock held (DatabaseBusy) or with WriteRefused;
    // reads go on.
    enum class Writes { Taken, Held, Refused };
    void TakeWrites(Writes writes);
    // No statement waits for another connection's lock past `due`, however long it would wait otherwise.
    // Rows that the connection's statements have changed since it was opened.
    int64_t Changes() const;
    void WaitNoLongerThan(std::chrono::steady_clock::time_point due) { waitDue = due; }

    template <class... Values>
    void Run(const char* sql, const Values&... values) {
        Rows<std::tuple<>>(sql, values...);
    }

    // A row is one value, a tuple, or a record whose listed fields are the columns.
    template <class Row, class... Values>
    std::vector<Row> Rows(const char* sql, const Values&... values) {
        Cursor cursor(*this, sql);
        (cursor.Bind(values), ...);
        std::vector<Row> rows;
        while (cursor.Next()) cursor.Read(rows.emplace_back());
        return rows;
    }

    template <class Row, class... Values>
    std::optional<Row> First(const char* sql, const Values&... values) {
        auto rows = Rows<Row>(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // All of `work` is kept, or none of it if it throws. The writer's lock is taken at the first write, so that work
    // which only reads never waits for a checkpoint that holds it. When it is held at that write, the work starts over
    // from the beginning with the lock taken first, waiting for it: so `work` may run twice, and changes nothing but
    // the database and what it gives back. Or, if the lock `Held::Throws`, nothing is kept and DatabaseBusy is thrown.
    enum class Held { Waits, Throws };
    template <class Work>
    void Transaction(Work work, Held held = Held::Waits) {
        try {
            Attempt("BEGIN", work);
        } catch (const DatabaseBusy&) {
            if (held == Held::Throws) throw;
            Attempt("BEGIN IMMEDIATE", work);
        }
    }

private:
    template <class Work>
    void Attempt(const char* begin, Work& work) {
        Run(begin);
        try {
            work();
            Run("COMMIT");
        } catch (...) {
            RollBack();
            throw;
        }
    }

    class Cursor {
    public:
        Cursor(Database& database, const char* sql);
        ~Cursor();
        Cursor(const Cursor&) = delete;

        template <class T>
        void Bind(const T& value) {
            if constexpr (std::is_floating_point_v<T>) {
                BindReal(value);
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                BindInteger(int64_t(value));
            } else {
                BindText(value);
            }
        }

        bool Next();

        template <class T>
        void Read(T& value) {
            if constexpr (std::is_floating_point_v<T>) {
                value = Real();
            } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
                value = T(Integer());
            } else if constexpr (std::is_same_v<T, std::string>) {
                value = Text();
            } else if constexpr (requires { std::tuple_size<T>::value; }) {
                std::apply([&](auto&... fields) { (Read(fields), ...); }, value);
            } else {
                value.VisitFields([&](auto, auto& field) { Read(field); });
            }
        }

    private:
        void BindReal(double value);
        void BindInteger(int64_t value);
        void BindText(std::string_view value);
        double Real();
        int64_t Integer();
        std::string Text();

        Database& database;
        sqlite3_stmt* statement;
        int parameter = 0;
        int column = 0;
    };

    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void Check(int result) const;
    void RollBack();
    void OpenFile(const std::string& file, Open open);
    // How long a statement waits for another connection's lock before it fails.
    void WaitForLocks(int ms);

    std::unique_ptr<sqlite3, Closer> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
    int waitMs = 0;
    bool readsLog = false;
    Writes writes = Writes::Taken;
    std::chrono::steady_clock::time_point waitingSince;
    std::chrono::steady_clock::time_point waitDue = std::chrono::steady_clock::time_point::max();
};

}  // namespace server
