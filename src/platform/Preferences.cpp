/*
 * Serves typed values from memory and carries each change to a file on a second thread. Set and
 * Delete alter the map and queue the change; the writer gathers what is queued, writes it as one
 * batch, and from time to time refreshes the copy that Open falls back on. The writer owns the
 * folder's lock, so the folder stays taken while a writer exists. It never touches the map, which
 * has no lock of its own, so calls on the store belong on one thread.
 */
#include "platform/Preferences.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view FileName = "prefs.db";
constexpr std::string_view CopyName = "prefs.good.db";
// Changes made in one frame belong together, and the disk should not be written sixty times a second.
constexpr auto GatherTime = 50ms;
constexpr auto RetryTime = 3s;
constexpr auto CopyInterval = 5min;

// Locks the folder itself, which works on a read-only disk too. The system unlocks it when the process dies.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    FolderLock(FolderLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    ~FolderLock() {
        if (Exists()) close(descriptor);
    }

    bool Exists() const { return descriptor >= 0; }
    // Asking also takes the lock when it is free. Only EWOULDBLOCK means another holder; any other
    // error counts as not taken.
    bool TakenByAnother() const { return flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

private:
    int descriptor;
};

// Moves a damaged file, with its journal, to a name that no earlier one has.
bool SetAside(const fs::path& file) {
    std::error_code error;
    std::string target;
    int number = 0;
    do target = fmt::format("{}.damaged-{}", file.string(), ++number);
    while (fs::exists(target, error));
    // There may be no journal. The next rename overwrites this error, so only the file's own
    // result counts.
    fs::rename(file.string() + "-journal", target + "-journal", error);
    fs::rename(file, target, error);
    if (!error) engine::LogInfo("{} was damaged and is kept as {}", file.string(), target);
    return !error;
}

}  // namespace

// The thread that carries changes to the disk, and keeps the good copy fresh.
class PreferenceWriter {
public:
    PreferenceWriter(const fs::path& folder, FolderLock lock)
        : lock(std::move(lock)),
          file(folder / FileName),
          copy(folder / CopyName),
          thread([this](std::stop_token stop) { Run(stop); }) {}

    void Queue(std::string_view key, std::optional<PreferenceValue> value) {
        const std::lock_guard guard(mutex);
        // One entry per key: a later change replaces an earlier one still waiting, and an empty
        // value stands for a deletion.
        pending.insert_or_assign(std::string(key), std::move(value));
        changed.notify_one();
    }

    // Writes what is waiting, on the calling thread.
    bool Commit() {
        // Held through the whole write, so a Flush that arrives meanwhile waits, and finds a
        // failed batch back in pending. fileMutex is taken before mutex; Queue needs only mutex,
        // and so does not wait for the disk.
        const std::lock_guard turn(fileMutex);
        std::unique_lock guard(mutex);
        PreferenceFile::Changes batch = std::exchange(pending, {});
        guard.unlock();
        if (batch.empty()) return true;

        const bool written = file.Write(batch);
        if (!written) {
            guard.lock();
            // Values set in the meantime are newer, and stay.
            pending.merge(batch);
            // Only the first failure in a row is reported; retries stay silent until a write
            // succeeds.
            if (!failing) unreportedFailure = true;
        }
        failing = !written;
        return written;
    }

    bool TakeFailure() { return unreportedFailure.exchange(false); }

private:
    void Run(std::stop_token stop) {
        auto nextCopy = std::chrono::steady_clock::now();
        std::chrono::milliseconds pause = GatherTime;
        while (!stop.stop_requested()) {
            {
                std::unique_lock guard(mutex);
                changed.wait(guard, stop, [this] { return !pending.empty(); });
                // The predicate is never true, so this is a sleep that only a stop request cuts
                // short. After a failure pending is not empty and the wait above returns at once,
                // so this pause spaces the retries.
                changed.wait_for(guard, stop, pause, [] { return false; });
            }
            const bool written = Commit();
            pause = written ? GatherTime : RetryTime;
            if (const auto now = std::chrono::steady_clock::now();
                written && now >= nextCopy && !stop.stop_requested()) {
                RefreshCopy();
                nextCopy = now + CopyInterval;
            }
        }
        // Writes whatever came in up to the stop request, and then refreshes the copy however
        // recent it is.
        if (Commit())
            RefreshCopy();
        else
            engine::LogInfo("the latest changes could not be saved");
    }

    void RefreshCopy() {
        const std::lock_guard turn(fileMutex);
        file.CopyTo(copy);
    }

    // Declared first, so released last, after the thread's final write.
    FolderLock lock;

    std::mutex fileMutex;
    PreferenceFile file;
    fs::path copy;
    bool failing = false;

    std::mutex mutex;
    std::condition_variable_any changed;
    PreferenceFile::Changes pending;
    std::atomic<bool> unreportedFailure = false;

    // Declared last: it starts once the other members exist, and is stopped and joined before they
    // are destroyed.
    std::jthread thread;
};

Preferences& Preferences::I() { return engine::Global<Preferences>(); }
Preferences::Preferences() = default;
Preferences::~Preferences() = default;

Preferences::OpenResult Preferences::Open(const fs::path& folder) {
    using enum PreferenceFile::Health;
    // The old writer must go first: flock would refuse a second descriptor on the same folder even
    // within this process.
    Close();
    std::error_code error;
    fs::create_directories(folder, error);
    FolderLock lock(folder);
    if (!lock.Exists()) return OpenResult::Unusable;
    if (lock.TakenByAnother()) return OpenResult::InUse;

    const fs::path file = folder / FileName, copy = folder / CopyName;
    PreferenceMap stored;
    bool restored = false;
    const bool hasFile = fs::exists(file, error), hasCopy = fs::exists(copy, error);
    // A copy without its file means that the file was lost.
    const auto health = hasFile ? PreferenceFile(file).Read(stored) : hasCopy ? Damaged : Good;
    // Better not to start than to start from nothing on top of progress we merely cannot reach.
    if (health == Unreachable) return OpenResult::Unusable;
    if (health == Damaged) {
        const auto copyHealth = hasCopy ? PreferenceFile(copy).Read(stored) : Damaged;
        restored = copyHealth == Good;
        // A copy that cannot be reached ends the attempt before the damaged file is moved, so a
        // later Open finds both in place.
        if (copyHealth == Unreachable || (hasFile && !SetAside(file))) return OpenResult::Unusable;
        if (!restored) SetAside(copy);
        notice = restored ? Notice::RestoredFromCopy : Notice::StartedAfresh;
    }

    values = std::move(stored);
    writer = std::make_unique<PreferenceWriter>(folder, std::move(lock));
    // The main file is gone by now, so the restored values are queued in full; otherwise the new
    // file would hold only later changes.
    if (restored) {
        for (const auto& [key, value] : values) writer->Queue(key, value);
        Flush();
    }
    return OpenResult::Opened;
}

void Preferences::Close() { writer.reset(); }

bool Preferences::Flush() { return !writer || writer->Commit(); }

std::optional<Preferences::Notice> Preferences::TakeNotice() {
    // An earlier notice goes first; the failure flag is then left for the next call.
    if (!notice && writer && writer->TakeFailure()) return Notice::CannotWrite;
    return std::exchange(notice, std::nullopt);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    if (const auto held = values.find(key); held != values.end() && held->second == value) return;
    if (writer) writer->Queue(key, value);
    values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Delete(std::string_view key) {
    const auto held = values.find(key);
    if (held == values.end()) return;
    // Queued before the erase, since Clear passes a key that lives inside the entry itself.
    if (writer) writer->Queue(key, std::nullopt);
    values.erase(held);
}

void Preferences::Clear() {
    while (!values.empty()) Delete(values.begin()->first);
}

}  // namespace platform
