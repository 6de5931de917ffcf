#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/Call.h"
#include "server/Checkpointer.h"
#include "server/DiskLook.h"
#include "server/StateNotes.h"

namespace server {

// Answers the game's requests, one transaction each, from any thread. It knows nothing of HTTP.
class Service {
public:
    // Throws DatabaseError when the database cannot be opened.
    explicit Service(Settings settings);

    // The body of the reply to the form field `param`, posted to `path` from `address` by the holder of `secret`.
    // No request waits for the database past `due`: one that cannot have it by then is answered with its error.
    using Clock = std::chrono::steady_clock;
    std::string Answer(std::string_view path, std::string_view param, std::string_view secret,
                       std::string_view address = {}, Clock::time_point due = Clock::time_point::max());

    // The same, but for a request that has to write while another connection holds the writer's lock, as the
    // checkpoint that starts the log over does for a moment: that request has done nothing, and is to be asked again.
    std::optional<std::string> AnswerUnlessHeld(std::string_view path, std::string_view param, std::string_view secret,
                                                std::string_view address = {},
                                                Clock::time_point due = Clock::time_point::max());

    // Whether a checkpoint holds the writer's lock, or is about to, so that requests that write would be held.
    bool WriterHeld() const {
        const Checkpointer* watching = watched;
        return watching && watching->Holding();
    }

    // The same reply, when it needs no database: the time, or the refusal of a request that is malformed or not from
    // the game. Nothing for a request that has to wait its turn at the database.
    std::optional<std::string> AnswerAtOnce(std::string_view path, std::string_view param);

private:
    std::optional<std::string> Respond(std::string_view path, std::string_view param, std::string_view secret,
                                       std::string_view address, Database::Held held, Clock::time_point due);
    std::string Serve(std::string_view path, const NetRequestData& request, std::string_view secret,
                      std::string_view address, Database::Held held, Clock::time_point due);
    void OpenToWrite();
    // Opens the file to read, as where it cannot be written; or, where its log holds commits that cannot be read,
    // nothing, and gives why. Throws DatabaseError where the file itself cannot be read.
    std::optional<std::string> OpenToRead();
    void SayUnread(const std::optional<std::string>& why);
    void TryToWrite();
    bool AtCap();
    bool SaidAtCap(const DatabaseError& error);
    // Has the connection hold the writes of a request that `Held::Throws` while a checkpoint holds the writer's lock,
    // or is about to take it, so that the checkpoint never waits for them; and refuse all writes while the log has no
    // room. Under the lock, before each transaction.
    void FollowTheCheckpoints(Database::Held held);
    // Takes a step of the sweep for absent members if one is due. Under the lock.
    void SweepStep(int64_t now);
    // Takes the steps while no request comes to take them.
    void SweepWhileQuiet(std::stop_token stop);
    // Says that the database failed, unless it refused a write for want of room, which the checkpointer says.
    void SayFailure(const DatabaseError& error, std::string_view what);
    void SayFailure(const std::string& line);

    const Settings settings;
    std::mutex mutex;
    Database db;
    std::optional<Checkpointer> checkpointer;      // none for a database in memory, which has no log
    std::atomic<Checkpointer*> watched = nullptr;  // the checkpointer, once it runs, for the queue's thread
    // How far the file can be reached: written; only read, as on a disk without the room, the inodes or the leave to
    // make the files that writing needs beside it; or not at all, where its log holds commits that cannot be read,
    // and every request that needs it is refused as writes are. What cannot be done is tried again every second.
    enum class Reach { Written, Read, Unread };
    static constexpr auto writeTryEvery = std::chrono::seconds(1);
    Reach reach = Reach::Written;
    Clock::time_point nextWriteTry{};
    DiskLook triedAt;  // the disk when writing it last failed
    StateNotes unwritten, unread;
    // At the cap: the file within a few pages of it, and no write taken since.
    static constexpr int64_t capSlackPages = 8;
    static constexpr auto capSettle = std::chrono::seconds(2);
    bool atCap = false;
    StateNotes capped;
    Claims claims{settings.limits.newIds, settings.limits.newIdSeconds};
    Claims reports{settings.limits.damageReports, settings.limits.damageReportSeconds};
    // Seconds of the steady clock when a failure of the database was last said; another is said after ten.
    static constexpr int64_t failureSaidEvery = 10;
    std::atomic<int64_t> lastFailureSaid = -failureSaidEvery;
    bool sweeping = false;  // the last step of the sweep for absent members left some
    int64_t lastSweepStep = 0;
    Clock::time_point nextSweepStep{};
    Clock::time_point lastRequest = Clock::now();
    std::condition_variable_any quiet;
    std::jthread sweeper;  // last, so that it ends before what it uses
};

// The body of a reply; `data` is JSON.
std::string Reply(NetMsgType kind, NetErrorCode code, std::string_view data = "null");

}  // namespace server
