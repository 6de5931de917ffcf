#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/Connection.h"
#include "server/Door.h"
#include "server/Inbox.h"
#include "server/Settings.h"

namespace server {

class Admission;
class DatabaseQueue;
class Service;
struct HttpRequest;

// One thread's connections, and the loop that serves them. In each pass it gives every connection with something to
// do one bounded turn of one read and a few requests, then takes what other threads handed to it and looks at every
// deadline, so that neither waits on what any one connection sends. It reads the requests and answers the time and
// every refusal itself; the others it hands to the database's queue. A connection is destroyed here only, at the end
// of a pass.
class EventLoop {
public:
    // Throws std::runtime_error when the system gives no descriptor for the loop.
    EventLoop(const Limits& limits, Listener& listener, Admission& admission, DatabaseQueue& database,
              Service& service);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;

    // Where the other threads hand it what is for it.
    Inbox& Handed() { return inbox; }

    void Start(const std::atomic<bool>& stopping);
    // Once `stopping` is set.
    void Join();

    // How many connections it has taken since the start.
    uint64_t Taken() const { return taken; }

private:
    void Run(const std::atomic<bool>& stopping);
    void Adopt(std::unique_ptr<Connection> owned);
    void TakeHanded();
    bool TakePlace(Connection& connection);
    void Receive(Connection& connection);
    void Serve(Connection& connection);
    bool Answering(Connection& connection);
    void Dispatch(Connection& connection, const HttpRequest& request);
    void Flush(Connection& connection);
    void Settle(Connection& connection);
    void Watch(Clock::time_point now);
    void Kill(Connection& connection, bool cut = false);
    void Reap();

    const Limits& limits;
    Admission& admission;
    DatabaseQueue& database;
    Service& service;
    Inbox inbox;
    const int epoll;
    Door door;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
    std::vector<Connection*> dying;
    std::vector<uint64_t> pending;  // whose turn left requests unread
    std::atomic<uint64_t> taken = 0;
    std::thread thread;
};

}  // namespace server
