/*
 * Event loops hand requests in through Offer, and the one thread running Serve takes them out,
 * asks the service and passes each reply to the job's inbox. A request that the service cannot
 * answer yet goes through SetAside and comes round again. The mutex guards the queues, the turns
 * and the count of waiting requests; it is let go before the service is called, so that a slow
 * query does not block Offer or Withdraw.
 */
#include "server/DatabaseQueue.h"

#include <algorithm>

#include "server/Inbox.h"
#include "server/Service.h"

namespace server {

namespace {

// Requests set aside while a checkpoint holds the writer's lock look every millisecond whether it still does, and go
// again after a while whatever holds it; one that has waited this long since it was first set aside waits for the
// lock, and fails as a request that the database could not serve if it is not let go within the lock's own wait.
constexpr auto heldLookEvery = std::chrono::milliseconds(1), heldTryAgain = std::chrono::milliseconds(50);
constexpr auto heldLongest = std::chrono::seconds(2);

}  // namespace

DatabaseQueue::DatabaseQueue(Service& service, const Limits& limits)
    : service(service), perPlayer(limits.databaseWaitingPerAddress), most(limits.databaseWaiting) {}

void DatabaseQueue::Start() {
    thread = std::thread([this] { Serve(); });
}

void DatabaseQueue::Stop() {
    {
        // Set under the mutex, or the thread could find it false and fall asleep just after the
        // notice has passed.
        const std::lock_guard lock(mutex);
        ending = true;
    }
    ready.notify_all();
    if (thread.joinable()) thread.join();
}

bool DatabaseQueue::Offer(Job job) {
    {
        const std::lock_guard lock(mutex);
        const std::string key = job.address;
        Queue& queue = queues[key];
        if (int(queue.jobs.size()) >= perPlayer || waiting >= most) {
            // An entry made just now for a refused request goes again. An empty one with inTurn
            // set stays, since turns or heldPlayers still names it.
            if (queue.jobs.empty() && !queue.inTurn) queues.erase(key);
            return false;
        }
        queue.jobs.push_back(std::move(job));
        ++waiting;
        if (!std::exchange(queue.inTurn, true)) turns.push_back(key);
    }
    ready.notify_one();
    return true;
}

void DatabaseQueue::Withdraw(const std::string& key, const Inbox& inbox, uint64_t connection) {
    const std::lock_guard lock(mutex);
    const auto queue = queues.find(key);
    if (queue == queues.end()) return;
    // A queue emptied here keeps its entry, because its key still has a turn to come; Serve drops
    // both then.
    waiting -= int(std::erase_if(queue->second.jobs,
                                 [&](const Job& job) { return job.inbox == &inbox && job.connection == connection; }));
}

void DatabaseQueue::Serve() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            const auto due = [&] { return ending || !turns.empty(); };
            if (heldPlayers.empty()) {
                ready.wait(lock, due);
            } else {
                ready.wait_until(lock, std::min(heldLook, heldAgain), due);
            }
            if (ending) return;
            const auto now = Clock::now();
            if (!heldPlayers.empty() && now >= heldLook) {
                heldLook = now + heldLookEvery;
                // The first player held sets heldAgain for those who join: with one held at 0 ms
                // and another at 30 ms, both go again at about 50 ms.
                if (!service.WriterHeld() || now >= heldAgain) {
                    // Backwards, to keep the order: A and B held, with C in turns, gives A, B, C.
                    for (auto key = heldPlayers.rbegin(); key != heldPlayers.rend(); ++key) {
                        turns.push_front(std::move(*key));
                    }
                    heldPlayers.clear();
                }
            }
            if (turns.empty()) continue;
            const std::string key = std::move(turns.front());
            turns.pop_front();
            // A key in turns has its entry in queues, so the result is used unchecked.
            const auto queue = queues.find(key);
            if (queue->second.jobs.empty()) {
                queues.erase(queue);
                continue;
            }
            job = std::move(queue->second.jobs.front());
            queue->second.jobs.pop_front();
            --waiting;
            if (queue->second.jobs.empty()) {
                queues.erase(queue);
            } else {
                turns.push_back(key);
            }
        }
        const bool heldLong = job.heldSince != Clock::time_point{} && Clock::now() - job.heldSince >= heldLongest;
        std::optional<std::string> reply =
            heldLong ? service.Answer(job.path, job.param, job.secret, job.address, job.due)
                     : service.AnswerUnlessHeld(job.path, job.param, job.secret, job.address, job.due);
        if (!reply) {
            SetAside(std::move(job));
            continue;
        }
        job.inbox->Answered(job.connection, std::move(*reply));
    }
}

void DatabaseQueue::SetAside(Job job) {
    const std::lock_guard lock(mutex);
    const auto now = Clock::now();
    // Kept through later rounds, so that the wait counts from the first time.
    if (job.heldSince == Clock::time_point{}) job.heldSince = now;
    const std::string key = job.address;
    Queue& queue = queues[key];
    queue.jobs.push_front(std::move(job));
    // No limit is checked, as the request was let in before; the count may pass the limit by one.
    ++waiting;
    // Offer may have given the player a new turn while the request was out; it is taken back, so
    // that later requests do not overtake this one.
    if (std::exchange(queue.inTurn, true)) std::erase(turns, key);
    if (heldPlayers.empty()) {
        heldLook = now + heldLookEvery;
        heldAgain = now + heldTryAgain;
    }
    heldPlayers.push_back(key);
}

}  // namespace server
