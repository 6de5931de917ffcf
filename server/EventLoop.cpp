#include "server/EventLoop.h"

#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "server/Address.h"
#include "server/Admission.h"
#include "server/DatabaseQueue.h"
#include "server/Requests.h"
#include "server/Service.h"

namespace server {

EventLoop::EventLoop(const Limits& limits, Listener& listener, Admission& admission, DatabaseQueue& database,
                     Service& service)
    : limits(limits),
      admission(admission),
      database(database),
      service(service),
      epoll(epoll_create1(EPOLL_CLOEXEC)),
      door(listener, admission, epoll, inbox, [this](std::unique_ptr<Connection> owned) { Adopt(std::move(owned)); }) {
    if (epoll < 0) throw std::runtime_error("cannot start the server's event loops");
    epoll_event waking{.events = EPOLLIN, .data = {.u64 = wakeTag}};
    epoll_ctl(epoll, EPOLL_CTL_ADD, inbox.Descriptor(), &waking);
    door.Listen();
}

EventLoop::~EventLoop() {
    Join();
    for (auto& [id, connection] : connections) ::close(connection->socket);
    if (epoll >= 0) ::close(epoll);
}

void EventLoop::Start(const std::atomic<bool>& stopping) {
    thread = std::thread([this, &stopping] { Run(stopping); });
}

void EventLoop::Join() {
    inbox.Wake();
    if (thread.joinable()) thread.join();
}

void EventLoop::Run(const std::atomic<bool>& stopping) {
    epoll_event events[256];
    auto watched = Clock::now();
    while (!stopping) {
        const int wait = door.Wait(pending.empty() ? int(watchEvery.count()) : 0);
        const int ready = epoll_wait(epoll, events, int(std::size(events)), wait);
        for (const uint64_t id : std::exchange(pending, {})) {
            const auto found = connections.find(id);
            if (found == connections.end() || found->second->Dead()) continue;
            Connection& connection = *found->second;
            connection.pending = false;
            Serve(connection);
            Settle(connection);
        }
        for (int i = 0; i < ready; ++i) {
            const uint64_t tag = events[i].data.u64;
            if (tag == listenTag) {
                door.Accept();
            } else if (tag == wakeTag) {
                inbox.Drain();
            } else if (const auto found = connections.find(tag); found != connections.end()) {
                Connection& connection = *found->second;
                if (connection.Dead()) continue;
                // A reset, or the end of a connection already shut on this side. A request that came with the reset
                // is dropped unread, and one at the database is withdrawn.
                if (events[i].events & (EPOLLERR | EPOLLHUP)) {
                    Kill(connection);
                    continue;
                }
                if (events[i].events & EPOLLOUT) Flush(connection);
                if (events[i].events & EPOLLIN) Receive(connection);
                Settle(connection);
            }
        }
        TakeHanded();
        door.Reopen(Clock::now());
        if (const auto now = Clock::now(); now - watched >= watchEvery || (ready == 0 && wait > 0)) {
            watched = now;
            Watch(now);
        }
        Reap();
    }
}

void EventLoop::Adopt(std::unique_ptr<Connection> owned) {
    Connection& connection = *owned;
    connections.emplace(connection.id, std::move(owned));
    ++taken;
    connection.events = EPOLLIN;
    epoll_event wanted{.events = connection.events, .data = {.u64 = connection.id}};
    if (connection.place == Evicted || epoll_ctl(epoll, EPOLL_CTL_ADD, connection.socket, &wanted) != 0) {
        return Kill(connection, true);
    }
    if (connection.phase == Phase::Closing) {
        connection.Answer(503, "", nullptr, false, "Retry-After: 1\r\n");
    } else {
        // What came with the connection may take a place, and more may have come since.
        if (connection.phase == Phase::Waiting && connection.Unread() > 0) TakePlace(connection);
        Serve(connection);
        Receive(connection);
    }
    Settle(connection);
}

// What other threads have handed to this loop: connections, answers from the database, and what admission decided.
void EventLoop::TakeHanded() {
    Inbox::Handed handed = inbox.Take();
    for (auto& connection : handed.arriving) Adopt(std::move(connection));
    for (auto& [id, reply] : handed.answered) {
        const auto found = connections.find(id);
        if (found == connections.end() || found->second->Dead()) continue;
        Connection& connection = *found->second;
        if (connection.phase == Phase::Awaiting) connection.phase = Phase::Reading;
        connection.readSince = Clock::now();
        connection.Answer(200, reply, "application/json", connection.keepAlive);
        connection.place = Open;
        Serve(connection);
        Settle(connection);
    }
    for (const uint64_t id : handed.evicted) {
        if (const auto found = connections.find(id); found != connections.end()) Kill(*found->second, true);
    }
    for (const uint64_t id : handed.promoted) {
        const auto found = connections.find(id);
        if (found == connections.end() || found->second->phase != Phase::Waiting) continue;
        Connection& connection = *found->second;
        TakePlace(connection);
        Serve(connection);
        Settle(connection);
    }
}

bool EventLoop::TakePlace(Connection& connection) {
    if (!admission.TakePlace(connection)) return false;
    connection.phase = Phase::Reading;
    connection.readSince = Clock::now();
    return true;
}

void EventLoop::Receive(Connection& connection) {
    if (connection.Dead() || !connection.WantsToRead()) return;
    switch (connection.Receive()) {
        case Connection::Received::Failed: return Kill(connection);
        case Connection::Received::Nothing: return;
        case Connection::Received::Bytes: break;
    }
    if (connection.phase == Phase::Waiting && !TakePlace(connection)) return;
    Serve(connection);
}

// Reads the requests that are whole, in order, until one has to wait for the database or the answers for the player,
// or the turn is over.
void EventLoop::Serve(Connection& connection) {
    if (connection.phase == Phase::Waiting) return;
    for (int served = 0; !connection.Dead() && connection.phase != Phase::Awaiting && !connection.Closing() &&
                         connection.Untaken() < maxUntaken;) {
        if (served == requestsPerTurn) {
            if (!std::exchange(connection.pending, true)) pending.push_back(connection.id);
            return;
        }
        switch (connection.reader.Read(std::string_view(connection.input), connection.consumed)) {
            case RequestReader::Outcome::More: return;
            case RequestReader::Outcome::Continue: connection.output += "HTTP/1.1 100 Continue\r\n\r\n"; break;
            case RequestReader::Outcome::Refused:
                if (!Answering(connection)) return;
                connection.Answer(connection.reader.Status(), "", nullptr, false);
                connection.place = Open;
                return;
            case RequestReader::Outcome::Request:
                ++served;
                if (!Answering(connection)) return;
                Dispatch(connection, connection.reader.Take());
                if (connection.phase != Phase::Awaiting) connection.place = Open;
                break;
        }
    }
}

// Whether the connection may go on to answer what it has read: not when a newcomer has taken its place.
bool EventLoop::Answering(Connection& connection) {
    int open = Open;
    if (connection.place.compare_exchange_strong(open, Busy)) return true;
    Kill(connection, true);
    return false;
}

void EventLoop::Dispatch(Connection& connection, const HttpRequest& request) {
    connection.readSince = Clock::now();
    const std::optional<Asked> asked = Ask(request);
    if (!asked) return connection.Answer(404, "", nullptr, false);
    constexpr const char* json = "application/json";
    if (request.bodyTooLarge) {
        return connection.Answer(200, Reply(NetMsgType::None, NetErrorCode::Invalid), json, request.keepAlive);
    }
    if (auto reply = service.AnswerAtOnce(asked->path, asked->param)) {
        const char* type = asked->path == NetPath::Time ? "text/plain" : json;
        return connection.Answer(200, *reply, type, request.keepAlive);
    }
    std::string key = BudgetKey(PlayerAddress(connection.address, limits.proxy, request));
    // It has as long again to be answered as it had to arrive.
    const auto due = connection.readSince + std::chrono::seconds(limits.requestSeconds);
    if (!database.Offer({&inbox, connection.id, asked->path, asked->param, asked->secret, key, {}, due})) {
        return connection.Answer(503, "", nullptr, request.keepAlive, "Retry-After: 1\r\n");
    }
    connection.phase = Phase::Awaiting;
    connection.keepAlive = request.keepAlive;
    connection.jobKey = std::move(key);
}

void EventLoop::Flush(Connection& connection) {
    switch (connection.Flush()) {
        case Connection::Flushed::Failed: return Kill(connection);
        case Connection::Flushed::Emptied:
            // Requests may have waited behind the answers.
            if (connection.Unread() > 0) Serve(connection);
            return;
        case Connection::Flushed::Waiting: return;
    }
}

// Writes what it can, and then decides what the connection waits for. It may end the connection.
void EventLoop::Settle(Connection& connection) {
    if (!connection.Dead() && !connection.output.empty()) Flush(connection);
    if (connection.Dead()) return;
    const auto now = Clock::now();
    connection.ShutWhenWritten(now);
    if (connection.Finished()) return Kill(connection);
    connection.LookAtQueue(now);
    connection.Publish();
    if (const uint32_t events = connection.Events(); events != connection.events) {
        connection.events = events;
        epoll_event wanted{.events = events, .data = {.u64 = connection.id}};
        epoll_ctl(epoll, EPOLL_CTL_MOD, connection.socket, &wanted);
    }
}

// Ends every connection that is late: a request not whole in time, an idle one that waited as long, answers that the
// player has not taken in time, and a refused one that has lingered. One whose answers the player has taken meanwhile
// reads its requests again.
void EventLoop::Watch(Clock::time_point now) {
    door.Reopen(now);
    const auto allowed = std::chrono::seconds(limits.requestSeconds);
    for (auto& [id, owned] : connections) {
        Connection& connection = *owned;
        if (connection.Dead()) continue;
        if (connection.phase == Phase::Waiting) {
            // A place may have come free, or what it sent may now take one.
            if (TakePlace(connection)) {
                Serve(connection);
                Settle(connection);
            } else if (now - connection.readSince >= (connection.Unread() > 0 ? 4 : 1) * waitForPlace) {
                Kill(connection, true);
            }
            continue;
        }
        if (connection.queued > 0) {
            const bool full = connection.Untaken() >= maxUntaken;
            connection.LookAtQueue(now);
            if (full && connection.Untaken() < maxUntaken) Serve(connection);
            Settle(connection);
            if (connection.Dead()) continue;
        }
        if (connection.Late(now, allowed)) Kill(connection, true);
    }
}

// Marks the connection dead and withdraws its request from the database's queue; it gives its place up once its
// socket is closed.
void EventLoop::Kill(Connection& connection, bool cut) {
    if (connection.Dead()) return;
    const bool awaiting = connection.phase == Phase::Awaiting;
    connection.End(cut);
    if (awaiting) database.Withdraw(connection.jobKey, inbox, connection.id);
    dying.push_back(&connection);
}

// The only place where a connection is destroyed.
void EventLoop::Reap() {
    for (Connection* connection : std::exchange(dying, {})) {
        // A close would queue the end behind answers still unsent, and a player that never reads them would never
        // learn of it, nor would the system free them.
        if (connection->phase == Phase::Aborted) {
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(connection->socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        }
        ::close(connection->socket);
        admission.Leave(*connection);
        connections.erase(connection->id);
    }
}

}  // namespace server
