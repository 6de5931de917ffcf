#include "server/Checkpointer.h"

#include "server/Note.h"

namespace server {

namespace {

int64_t PageBytes(Database& db) { return db.First<int64_t>("PRAGMA page_size").value_or(4096); }

double Mb(int64_t bytes) { return double(bytes) / (1 << 20); }

}  // namespace

Checkpointer::Checkpointer(const std::string& file, int64_t capBytes)
    : db(file),
      gate(file),
      room(file, capBytes, PageBytes(db), mostPages),
      linePages(room.Most() - marginPages),
      failures(
          [](const std::string& why) {
              return fmt::format("the server's log could not be copied into its file: {}", why);
          },
          [](double seconds, int64_t times) {
              return fmt::format("the server's log is copied into its file again, after {:.1f} s and {} copies failed",
                                 seconds, times);
          },
          settle),
      refusals([](const std::string& said) { return said; },
               [this](double seconds, int64_t refused) {
                   return Said(
                       fmt::format("writes are taken again, after {:.1f} s and {} writes refused", seconds, refused),
                       room.Take());
               },
               settle) {
    // A log left by a server that ended without emptying it counts as all to be copied, until the first round, at
    // once, finds out what it holds.
    const LogRoom::Measure measure = room.Take();
    logPages =
        int((std::max<int64_t>(measure.logFileBytes, LogRoom::headBytes) - LogRoom::headBytes) / room.FrameBytes());
    if (measure.known && measure.freeBytes + measure.logFileBytes < room.RoomForMost()) {
        Note(
            "the disk of {} has {:.1f} MB free, and its log's file {:.1f} MB, less than the {:.1f} MB that a log at "
            "its "
            "bound of {:.1f} MB and its copy into the file may need; the log is kept within what there is, and writes "
            "are refused while there is none",
            file, Mb(measure.freeBytes), Mb(measure.logFileBytes), Mb(room.RoomForMost()),
            Mb(int64_t(room.Most()) * room.FrameBytes()));
    }
    Judge();
    thread = std::jthread([this](std::stop_token stop) { Run(std::move(stop)); });
}

Checkpointer::~Checkpointer() = default;

void Checkpointer::Grown(int pages) {
    logPages = pages;
    ++commits;
    // The log's own pages leave its bound where it was: each takes from the room what it adds to the log. So the room
    // is measured again only at the line, and after a while for what else may have taken it meanwhile.
    const int64_t now = std::chrono::steady_clock::now().time_since_epoch().count();
    if (pages >= linePages || now >= judgedAt + std::chrono::steady_clock::duration(judgeEvery).count()) Judge();
    if (pages >= HoldPages() && !holding) {
        // The commit has let go of the writer's lock, so another connection may take it here; a checkpoint that holds
        // it, or is about to, needs no gate.
        const std::lock_guard lock(gateMutex);
        if (!holding && gate.HoldWriters()) {
            gated = true;
            holding = true;
        }
    }
    if (Pending() < StartPages() && !gated && !refusing) return;
    { const std::lock_guard lock(mutex); }
    grown.notify_one();
}

std::string Checkpointer::Said(const std::string& what, const LogRoom::Measure& measure) const {
    const int pages = logPages, pending = Pending(), line = linePages;
    return fmt::format(
        "{}: the log holds {:.1f} MB ({:.1f} MB not yet in the file) and may hold {:.1f} MB, its disk has {:.1f} MB "
        "free",
        what, Mb(int64_t(pages) * room.FrameBytes()), Mb(int64_t(pending) * room.FrameBytes()),
        Mb(int64_t(std::max(line, 0)) * room.FrameBytes()), Mb(measure.freeBytes));
}

void Checkpointer::Judge() {
    const std::lock_guard lock(roomMutex);
    judgedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    const LogRoom::Measure measure = room.Take();
    const int pages = logPages, pending = Pending();
    const int line = room.Bound(measure, pages, pending) - marginPages;
    linePages = line;
    // A log at its line on a disk with room, as the one that the file's upgrade leaves at start, is copied in and
    // started over while the writes wait for the writer's lock; only a disk without room refuses them.
    const int64_t roomPages = room.RoomPages(measure, pages, pending);
    if (!refusing && pages >= line && roomPages <= marginPages) {
        refusing = true;
        refusals.On(
            Said("writes are refused until the log is copied into the file or the disk has room; reads are "
                 "answered",
                 measure));
    } else if (refusing && roomPages >= marginPages + TakeAgainPages(measure)) {
        refusing = false;
        refusals.Off();
    } else {
        refusals.Look();
    }
}

void Checkpointer::Run(std::stop_token stop) {
    using namespace std::chrono_literals;
    const auto due = [&] {
        return gated || Pending() >= StartPages() || (logPages >= NearPages() && logPages != startedOverAt);
    };
    std::unique_lock lock(mutex);
    // The first round comes at once, for the log that a server before this one may have left.
    for (bool first = true; !stop.stop_requested(); first = false) {
        // A first round that a busy machine starts late, after commits have begun, is not a quiet one.
        const int64_t before = first ? 0 : commits.load();
        const bool woken = !first && grown.wait_for(lock, stop, 1s, due);
        if (stop.stop_requested()) return;
        const bool quiet = !woken && commits == before;
        if (woken || (quiet && logPages != 0)) {
            lock.unlock();
            std::optional<Database::Checkpointed> copied;
            try {
                copied = Copy(quiet);
                failing = false;
                failures.Off();
            } catch (const DatabaseError& error) {
                failing = true;
                failures.On(error.what(), 1);
            }
            lock.lock();
            if (copied) copiedPages = copied->copiedPages;
            if (copied && copied->logPages == 0) logPages = 0;
        }
        // Also when nothing was due: whatever else held the disk may have made room meanwhile.
        lock.unlock();
        failures.Look();
        Judge();
        lock.lock();
        if (failing) grown.wait_for(lock, stop, retryAfter, [] { return false; });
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
        if (db.CheckpointLog(Empty, refusing ? 200 : 0)) copied = Database::Checkpointed{};
    } else if (logPages >= NearPages() || refusing) {
        // What came in during the copy is copied too before the writer is held, so that it is held for little.
        // Also when all was copied: a reader in the log at the next commit kept it from starting over.
        if (copied && copied->copiedPages < copied->logPages) copied = db.CheckpointLog(Passive);
        startedOverAt = logPages;
        // Where the log's file is larger than the room beside it, it gives that room back.
        const LogRoom::Measure measure = room.Take();
        const bool empty = measure.known && measure.logFileBytes > measure.freeBytes - LogRoom::SpareBytes(measure);
        const Hold hold(*this);
        // The checkpoint takes the lock over from the gate, and waits for a commit that comes between.
        OpenGate();
        if (db.CheckpointLog(empty ? Empty : StartOver, 2000)) {
            // The next commit writes from the log's beginning, after the head below; so it counts as empty.
            copied = Database::Checkpointed{};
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
