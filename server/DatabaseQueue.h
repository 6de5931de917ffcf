#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/Connection.h"
#include "server/Settings.h"

namespace server {

class Service;

// A request for the database, and where its answer goes: to the inbox of its connection's loop, by the connection's
// id.
struct Job {
    Inbox* inbox = nullptr;
    uint64_t connection = 0;
    std::string path, param, secret, address;
    Clock::time_point heldSince{};                     // when it first met the writer's lock held
    Clock::time_point due = Clock::time_point::max();  // when its time is up, answered or not
};

// The database is one connection: one thread of its own serves it, and each player's requests wait for it in a queue
// of their own. It takes the players in turn, one request of each in a round, so that one who asks without pause holds
// up each of the others by one request at most. A request that has to write while a checkpoint holds the writer's lock
// waits aside with the rest of its player's, in order, and the others go on; once the checkpoint has let go, or after
// a while, they come first. One held for long waits for the lock.
class DatabaseQueue {
public:
    DatabaseQueue(Service& service, const Limits& limits);
    ~DatabaseQueue() { Stop(); }

    void Start();
    // Ends the thread, once the loops that hand it requests have ended.
    void Stop();

    // Queues a request under its player's key. False when the player has its share of the queue waiting already, or
    // everyone has theirs: it is asked to come back.
    bool Offer(Job job);

    // Takes back the request of a connection that has gone, unless the database has begun on it already.
    void Withdraw(const std::string& key, const Inbox& inbox, uint64_t connection);

private:
    // The requests of one player waiting for the database, and whether the player has a turn in the round.
    struct Queue {
        std::deque<Job> jobs;
        bool inTurn = false;
    };

    void Serve();
    // Puts a request back at the head of its player's queue, which leaves the round until the writer's lock is free.
    void SetAside(Job job);

    Service& service;
    const int perPlayer, most;
    std::mutex mutex;
    std::condition_variable ready;
    std::unordered_map<std::string, Queue> queues;
    std::deque<std::string> turns;         // whose request goes next, each player with requests waiting once
    std::vector<std::string> heldPlayers;  // out of the round while the writer's lock is held, in the order they met it
    Clock::time_point heldLook{}, heldAgain{};
    int waiting = 0;
    bool ending = false;
    std::thread thread;
};

}  // namespace server
