#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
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

class Checkpointer;

// One SQLite connection. A statement is a string literal, prepared once; values are always bound. Not thread-safe.
class Database {
public:
    explicit Database(const std::string& file);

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
    // How long a statement waits for another connection's lock before it fails.
    void WaitForLocks(int ms);

    std::unique_ptr<sqlite3, Closer> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Closer>> statements;
    int waitMs = 0;
    std::chrono::steady_clock::time_point waitingSince;
};

// Keeps the write-ahead log of a file short from a connection and a thread of its own, so that no commit waits for the
// syncs of a checkpoint. Once the log holds `startPages` that are not in the file yet, a checkpoint copies them without
// waiting for anybody; when it has copied all, the next commit starts the log over from its beginning, in place, so
// that later syncs of the log have only pages to write and no file size. A second without commits empties the log.
//
// Commits that never pause for as long as a checkpoint takes leave it always a little behind, and the log would grow
// for good. So near its bound the work that may wait (the sweep) does, and the checkpoint, once it has copied what it
// could, holds the writer's lock while it copies the last few pages and starts the log over: two syncs of a few pages
// each, with nothing of the file's size to record, and a third of the new log's head. Only a transaction that writes
// meanwhile waits for it; one that reads goes on. So the log starts over by 56 MB, unless the copies that came first
// took long: their syncs wait for the disk, which other work may keep busy for seconds while the commits go on. So the
// commit that takes the log past `holdPages` has the writer's lock taken for the checkpoint at once, by a connection
// of its own, and the writes wait from there until the log starts over: `mostPages`, 64 MB, is a bound that holds.
class Checkpointer {
public:
    static constexpr int startPages = 1000;
    static constexpr int mostPages = 16384;
    // While more than this waits to be copied, or the log is near its bound, work that may wait (the sweep for absent
    // members) does, so that the checkpoints keep up and the pages that the writer is held for are few.
    static constexpr int behindPages = 2 * startPages;
    static constexpr int nearPages = mostPages - 2 * startPages;
    // Past this the writes wait for the log to start over. Below the bound by more than a sweep's step writes, and what
    // the commits between the lock's hand-over to the checkpoint add.
    static constexpr int holdPages = mostPages - startPages / 2;

    // After a checkpoint fails, as one does while the disk is full, the next waits this long. The log keeps what it
    // holds meanwhile, and the file takes it once there is room.
    static constexpr auto retryAfter = std::chrono::seconds(1);

    explicit Checkpointer(const std::string& file);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;

    // From the writing connection, after each of its commits: the log's length now. Past `holdPages` it holds the
    // writer's lock for the checkpoint before the next commit.
    void Grown(int logPages);

    bool Behind() const { return Pending() > behindPages || logPages >= nearPages; }
    // While it holds the writer's lock, or waits for it, to start the log over or empty it.
    bool Holding() const { return holding; }

private:
    // Pages of the log not yet in the file. A log shorter than what was copied of it has started over.
    int Pending() const {
        const int pages = logPages, copied = copiedPages;
        return pages >= copied ? pages - copied : pages;
    }
    void Run(std::stop_token stop);
    // Copies the log into the file, and starts it over or empties it when that is due. Nothing when another
    // connection held what the checkpoint had to wait for.
    std::optional<Database::Checkpointed> Copy(bool quiet);
    // Lets go of the writer's lock if the log's bound had it taken; and the same at the end of a round, which then
    // holds nothing.
    void OpenGate();
    void LetGo();

    Database db;
    Database gate;  // takes the writer's lock at the bound, and holds it until the checkpoint starts the log over
    std::mutex gateMutex;
    std::atomic<bool> gated = false;
    std::atomic<int> logPages = 0, copiedPages = 0;
    std::atomic<int64_t> commits = 0;
    std::atomic<bool> holding = false;
    int startedOverAt = 0;  // the log's length when it was last started over
    bool failing = false;   // the last checkpoint failed; said once, not at every try
    std::mutex mutex;
    std::condition_variable_any grown;
    std::jthread thread;  // last, so that it ends before what it uses
};

}  // namespace server
