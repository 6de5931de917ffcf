#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/Database.h"
#include "server/LogRoom.h"
#include "server/StateNotes.h"

namespace server {

// Keeps the write-ahead log of a file short from a connection and a thread of its own, so that no commit waits for the
// syncs of a checkpoint. Once the log holds `StartPages` that are not in the file yet, a checkpoint copies them without
// waiting for anybody; when it has copied all, the next commit starts the log over from its beginning, in place, so
// that later syncs of the log have only pages to write and no file size. A second without commits empties the log.
//
// Commits that never pause for as long as a checkpoint takes leave it always a little behind, and the log would grow
// for good. So near its line the work that may wait (the sweep) does, and the checkpoint, once it has copied what it
// could, holds the writer's lock while it copies the last few pages and starts the log over: two syncs of a few pages
// each, with nothing of the file's size to record, and a third of the new log's head. Only a transaction that writes
// meanwhile waits for it; one that reads goes on. But the copies that come first wait for the disk, which other work
// may keep busy for seconds while the commits go on. So the commit that takes the log past `HoldPages` has the
// writer's lock taken for the checkpoint at once, by a connection of its own, and the writes wait from there until the
// log starts over.
//
// The log's line is below its bound: `mostPages`, 64 MB, or its share of the database's cap, and what its disk has
// room for beside what copying it into the file needs (`LogRoom`), measured at commits. Where the disk is short,
// the log is emptied rather than started over in place, so that its file gives its room back. Should the log reach a
// line that the disk's room sets all the same, as when something else fills the disk or the copies fail, the requests'
// connection refuses writes from the next request on, and reads go on; the writes are taken again, with a note, once
// the log has been copied in or the disk has room, which is looked at every second.
class Checkpointer {
public:
    static constexpr int startPages = 1000;
    static constexpr int mostPages = 16384;
    // The line is this far below the bound: what the commit that passes it may add.
    static constexpr int marginPages = 16;

    // The room is measured again at a commit after this long, whatever the log's length.
    static constexpr auto judgeEvery = std::chrono::milliseconds(10);

    // After a checkpoint fails, as one does while the disk is full, the next waits this long. The log keeps what it
    // holds meanwhile, and the file takes it once there is room.
    static constexpr auto retryAfter = std::chrono::seconds(1);

    // Writes refused, or copies failed, are said to be over once they have stayed away for this long: on a full disk
    // the log that has been copied in takes writes for a moment, until it reaches its line again.
    static constexpr auto settle = std::chrono::seconds(2);

    // `capBytes`, when not 0, bounds the file and its log together.
    explicit Checkpointer(const std::string& file, int64_t capBytes = 0);
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;

    // From the writing connection, after each of its commits: the log's length now. Past `HoldPages` it holds the
    // writer's lock for the checkpoint before the next commit; at the line, it refuses writes.
    void Grown(int logPages);

    // While more than twice `StartPages` waits to be copied, or the log is near its line, work that may wait (the sweep
    // for absent members) does, so that the checkpoints keep up and the pages that the writer is held for are few.
    bool Behind() const { return Pending() > 2 * StartPages() || logPages >= NearPages(); }
    // While it holds the writer's lock, or waits for it, to start the log over or empty it.
    bool Holding() const { return holding; }
    // While the log has no room to grow: the requests' connection is to take no writes.
    bool Refusing() const { return refusing; }
    void CountRefusal() { refusals.Count(); }

    // The log's line, and below it where the copies begin, where the log is near it, and where writes are held. On a
    // roomy disk, 64 MB less the margin, 4 MB, 56 MB and 62 MB.
    int LinePages() const { return linePages; }
    int StartPages() const { return std::clamp(linePages / 16, marginPages, startPages); }
    int NearPages() const { return linePages - 2 * StartPages(); }
    int HoldPages() const { return linePages - StartPages() / 2; }
    // Refused writes are taken again once the log may grow by this much: a few commits at least, so that a disk with
    // little room takes writes in bursts rather than one at a time, and no more than a thirty-second of the disk, so
    // that on a small one the room that something else gives back brings them back.
    int TakeAgainPages(const LogRoom::Measure& measure) const {
        const int64_t share = measure.diskBytes > 0 ? measure.diskBytes / 32 / (room.PageBytes() + room.FrameBytes())
                                                    : int64_t(room.Most()) / 4;
        return int(std::clamp<int64_t>(std::min<int64_t>(share, room.Most() / 4), marginPages, 256));
    }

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
    // Measures the room, moves the line, and refuses writes or takes them again.
    void Judge();
    // What the log holds and may hold, and what its disk has free, after `what`.
    std::string Said(const std::string& what, const LogRoom::Measure& measure) const;
    // Lets go of the writer's lock if the log's bound had it taken; and the same at the end of a round, which then
    // holds nothing.
    void OpenGate();
    void LetGo();

    Database db;
    Database gate;  // takes the writer's lock at the bound, and holds it until the checkpoint starts the log over
    const LogRoom room;
    std::mutex gateMutex;
    std::atomic<bool> gated = false;
    std::atomic<int> logPages = 0, copiedPages = 0, linePages;
    std::atomic<int64_t> commits = 0;
    std::atomic<bool> holding = false;
    int startedOverAt = 0;  // the log's length when it was last started over
    bool failing = false;   // the last checkpoint failed
    StateNotes failures;    // of the copies, said when they begin to fail and when they are copied again
    std::mutex roomMutex;   // one judgement at a time, so that a later measure is never undone by an earlier one
    std::atomic<int64_t> judgedAt = 0;  // when the room was last measured, on the steady clock
    std::atomic<bool> refusing = false;
    StateNotes refusals;  // of writes, for want of room
    std::mutex mutex;
    std::condition_variable_any grown;
    std::jthread thread;  // last, so that it ends before what it uses
};

}  // namespace server
