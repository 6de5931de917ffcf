#include "server/HttpServer.h"

#include <fmt/core.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "server/Address.h"
#include "server/RequestReader.h"
#include "server/Service.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t maxBodyBytes = 8192;
constexpr size_t readChunk = 16384;
// Beyond these a connection's requests wait unread: its answers, or its requests, pile up faster than they go.
constexpr size_t maxWaitingInput = 65536, maxWaitingOutput = 16384;
constexpr auto watchEvery = std::chrono::milliseconds(100);
// How long a refused connection is still read, and the bytes thrown away, so that its answer is not lost to a reset.
constexpr auto lingering = std::chrono::seconds(1);
constexpr uint64_t listenTag = 0, wakeTag = 1;

// The values of one field of a form, decoded.
void FormValues(std::string_view form, std::string_view field, std::vector<std::string>& values) {
    const auto decode = [](std::string_view text) {
        std::string spaced(text);
        std::ranges::replace(spaced, '+', ' ');
        return DecodeParam(spaced);
    };
    for (const auto part : std::views::split(form, '&')) {
        const std::string_view pair(part.begin(), part.end());
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        if (decode(pair.substr(0, equals)) != field) continue;
        values.push_back(equals == pair.npos ? std::string() : decode(pair.substr(equals + 1)));
    }
}

const char* Reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return "Error";
    }
}

int64_t Ticks(Clock::time_point at) { return at.time_since_epoch().count(); }

struct Loop;

// One player's connection, owned by the event loop that serves it.
struct Connection {
    Connection(int socket, uint64_t id, Loop& loop, RequestReader::Limits limits)
        : socket(socket), id(id), loop(loop), reader(limits) {}

    const int socket;
    const uint64_t id;
    Loop& loop;
    std::string address, key;
    RequestReader reader;
    std::string input, output;
    bool awaiting = false;  // a request is at the database, and what follows it waits
    bool keepAlive = true;  // of the request at the database
    bool closing = false;   // after the answers now written
    bool lingers = false;   // written and shut; what still comes is thrown away
    bool peerDone = false;  // the player will send nothing more
    bool blocked = false;   // the socket took no more of the answers
    uint32_t events = 0;
    Clock::time_point readSince = Clock::now();  // the start of the request being read, or of the wait for one
    Clock::time_point writeSince{};              // since when answers have waited to go
    Clock::time_point lingerUntil{};
    // Read by other loops, which may ask for the place of the connection idle longest: since when it has been idle,
    // or 0 while it is busy, and whether it is to give its place up.
    std::atomic<int64_t> idleSince = 0;
    std::atomic<bool> evicted = false;
};

// A request for the database, and where its answer goes.
struct Job {
    Loop* loop;
    uint64_t connection;
    std::string path, param, secret, address;
};

// One thread's connections, and the answers that the database has sent them.
struct Loop {
    int epoll = -1;
    int wake = -1;
    std::thread thread;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
    std::mutex mutex;
    std::vector<std::pair<uint64_t, std::string>> answered;

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof(one));
    }
};

}  // namespace

struct HttpServer::Running {
    explicit Running(Settings settings)
        : limits(settings.limits),
          readerLimits{size_t(limits.headBytes), limits.headLines, maxBodyBytes},
          service(std::move(settings)) {}

    ~Running() { Stop(); }

    void Start(int listenSocket, int threads) {
        listener = listenSocket;
        for (int i = 0; i < std::max(threads, 1); ++i) {
            auto& loop = *loops.emplace_back(std::make_unique<Loop>());
            loop.epoll = epoll_create1(EPOLL_CLOEXEC);
            loop.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (loop.epoll < 0 || loop.wake < 0) throw std::runtime_error("cannot start the server's event loops");
            epoll_event listening{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.u64 = listenTag}};
            epoll_event waking{.events = EPOLLIN, .data = {.u64 = wakeTag}};
            epoll_ctl(loop.epoll, EPOLL_CTL_ADD, listener, &listening);
            epoll_ctl(loop.epoll, EPOLL_CTL_ADD, loop.wake, &waking);
        }
        for (auto& loop : loops) loop->thread = std::thread([this, &loop = *loop] { Run(loop); });
        database = std::thread([this] { ServeDatabase(); });
    }

    void Stop() {
        stopping = true;
        for (auto& loop : loops) {
            loop->Wake();
            if (loop->thread.joinable()) loop->thread.join();
        }
        {
            const std::lock_guard lock(jobsMutex);
            jobsEnd = true;
        }
        jobsReady.notify_all();
        if (database.joinable()) database.join();
        for (auto& loop : loops) {
            for (auto& [id, connection] : loop->connections) ::close(connection->socket);
            loop->connections.clear();
            if (loop->epoll >= 0) ::close(loop->epoll);
            if (loop->wake >= 0) ::close(loop->wake);
        }
        loops.clear();
        if (listener >= 0) ::close(std::exchange(listener, -1));
    }

    void Run(Loop& loop) {
        epoll_event events[256];
        auto watched = Clock::now();
        while (!stopping) {
            const int ready = epoll_wait(loop.epoll, events, int(std::size(events)), int(watchEvery.count()));
            for (int i = 0; i < ready; ++i) {
                const uint64_t tag = events[i].data.u64;
                if (tag == listenTag) {
                    Accept(loop);
                } else if (tag == wakeTag) {
                    uint64_t count;
                    [[maybe_unused]] const ssize_t read = ::read(loop.wake, &count, sizeof(count));
                    TakeAnswers(loop);
                } else if (const auto found = loop.connections.find(tag); found != loop.connections.end()) {
                    Connection& connection = *found->second;
                    // A reset, or the end of a connection already shut on this side.
                    if (events[i].events & (EPOLLERR | EPOLLHUP)) {
                        Close(connection);
                        continue;
                    }
                    if (events[i].events & EPOLLOUT) Flush(connection);
                    if (loop.connections.contains(tag) && (events[i].events & EPOLLIN)) Receive(connection);
                }
            }
            if (const auto now = Clock::now(); now - watched >= watchEvery || ready == 0) {
                watched = now;
                Watch(loop, now);
            }
        }
    }

    // Takes every waiting connection. One address beyond its share is turned away; when every place is taken, the
    // connection idle longest gives its place up, so that idle sockets cannot keep a player with a request out.
    void Accept(Loop& loop) {
        for (int taken = 0; taken < 64; ++taken) {
            sockaddr_storage from{};
            socklen_t size = sizeof(from);
            const int socket =
                accept4(listener, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) return;
            auto owned = std::make_unique<Connection>(socket, nextId++, loop, readerLimits);
            Connection& connection = *owned;
            connection.address = AddressText(reinterpret_cast<const sockaddr*>(&from));
            connection.key = BudgetKey(connection.address);
            if (!Admit(connection)) {
                ::close(socket);
                continue;
            }
            connection.events = EPOLLIN;
            epoll_event wanted{.events = connection.events, .data = {.u64 = connection.id}};
            epoll_ctl(loop.epoll, EPOLL_CTL_ADD, socket, &wanted);
            loop.connections.emplace(connection.id, std::move(owned));
            // A player's request is often there with the connection, and then it is not idle for a moment.
            Receive(connection);
        }
    }

    bool Admit(Connection& connection) {
        const std::lock_guard lock(registryMutex);
        int& fromThere = perAddress[connection.key];
        if (fromThere >= limits.connectionsPerAddress && connection.address != limits.proxy) {
            if (fromThere == 0) perAddress.erase(connection.key);
            return false;
        }
        if (int(everyone.size()) >= limits.connections) {
            Connection* idlest = nullptr;
            for (Connection* other : everyone) {
                const int64_t since = other->idleSince;
                if (since != 0 && (!idlest || since < idlest->idleSince)) idlest = other;
            }
            if (!idlest) {
                if (fromThere == 0) perAddress.erase(connection.key);
                return false;
            }
            idlest->idleSince = 0;
            idlest->evicted = true;
            idlest->loop.Wake();
        }
        ++fromThere;
        everyone.insert(&connection);
        connection.idleSince = Ticks(connection.readSince);
        return true;
    }

    // A connection that is cut with answers still unsent is reset: a close would queue its end behind them, and a
    // player that never reads them would never learn of it, nor would the system free them.
    void Close(Connection& connection, bool cut = false) {
        int unsent = 0;
        if (cut && (!connection.output.empty() || (ioctl(connection.socket, SIOCOUTQ, &unsent) == 0 && unsent > 0))) {
            const linger reset{.l_onoff = 1, .l_linger = 0};
            setsockopt(connection.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        }
        {
            const std::lock_guard lock(registryMutex);
            everyone.erase(&connection);
            if (--perAddress[connection.key] <= 0) perAddress.erase(connection.key);
        }
        ::close(connection.socket);
        connection.loop.connections.erase(connection.id);
    }

    void Receive(Connection& connection) {
        char chunk[readChunk];
        while (WantsToRead(connection)) {
            const ssize_t got = ::recv(connection.socket, chunk, sizeof(chunk), 0);
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                connection.peerDone = true;
                break;
            }
            if (!connection.lingers) connection.input.append(chunk, size_t(got));
            Serve(connection);
            if (connection.input.size() >= maxWaitingInput) break;
        }
        Settle(connection);
    }

    static bool Idle(const Connection& connection) {
        return !connection.awaiting && !connection.closing && connection.output.empty() && connection.input.empty() &&
               connection.reader.Between();
    }

    // Whether the connection gives its place up to a newcomer: unless a request came meanwhile.
    static bool GivesWay(Connection& connection) {
        if (!connection.evicted) return false;
        if (Idle(connection)) return true;
        connection.evicted = false;
        return false;
    }

    static bool WantsToRead(const Connection& connection) {
        if (connection.lingers) return !connection.peerDone;
        return !connection.closing && !connection.peerDone && !connection.blocked &&
               connection.input.size() < maxWaitingInput && connection.output.size() < maxWaitingOutput;
    }

    // Reads the requests that are whole, in order, until one has to wait for the database.
    void Serve(Connection& connection) {
        while (!connection.awaiting && !connection.closing && connection.output.size() < maxWaitingOutput) {
            switch (connection.reader.Read(connection.input)) {
                case RequestReader::Outcome::More: return;
                case RequestReader::Outcome::Continue: connection.output += "HTTP/1.1 100 Continue\r\n\r\n"; break;
                case RequestReader::Outcome::Refused:
                    Write(connection, connection.reader.Status(), "", nullptr, false);
                    return;
                case RequestReader::Outcome::Request: Dispatch(connection, connection.reader.Take()); break;
            }
        }
    }

    void Dispatch(Connection& connection, const HttpRequest& request) {
        connection.readSince = Clock::now();
        const std::string_view target = request.target;
        const size_t question = target.find('?');
        const std::string path(target.substr(0, question));
        if (request.method != "POST" || (path != NetPath::Time && path != NetPath::Boss && path != NetPath::Union)) {
            return Write(connection, 404, "", nullptr, false);
        }
        constexpr const char* json = "application/json";
        // The game sends a request again after an HTTP error, which would not make it any smaller.
        if (request.bodyTooLarge) {
            return Write(connection, 200, Reply(NetMsgType::None, NetErrorCode::Invalid), json, request.keepAlive);
        }
        std::vector<std::string> params;
        if (question != target.npos) FormValues(target.substr(question + 1), "param", params);
        const std::string* type = request.Field("Content-Type");
        if (type && type->starts_with("application/x-www-form-urlencoded")) FormValues(request.body, "param", params);
        const std::string param = params.size() == 1 ? params[0] : "";

        if (auto reply = service.AnswerAtOnce(path, param)) {
            return Write(connection, 200, *reply, path == NetPath::Time ? "text/plain" : json, request.keepAlive);
        }
        const std::string* authorization = request.Field("Authorization");
        constexpr std::string_view scheme = "Bearer ";
        std::string_view secret = authorization ? std::string_view(*authorization) : "";
        secret = secret.starts_with(scheme) ? secret.substr(scheme.size()) : "";

        connection.awaiting = true;
        connection.keepAlive = request.keepAlive;
        {
            const std::lock_guard lock(jobsMutex);
            jobs.push_back({&connection.loop, connection.id, path, param, std::string(secret),
                            BudgetKey(PlayerAddress(connection, request))});
        }
        jobsReady.notify_one();
    }

    // Where the player is: the connection's own address, or what a trusted proxy says of it last.
    std::string PlayerAddress(const Connection& connection, const HttpRequest& request) const {
        if (limits.proxy.empty() || connection.address != limits.proxy) return connection.address;
        const std::string* forwarded = request.Field("X-Forwarded-For");
        std::string_view chain = forwarded ? std::string_view(*forwarded) : "";
        chain.remove_prefix(std::min(chain.rfind(',') + 1, chain.size()));
        while (chain.starts_with(' ') || chain.starts_with('\t')) chain.remove_prefix(1);
        return chain.empty() ? connection.address : std::string(chain);
    }

    // After a refusal nothing more is read: the rest of the bytes could be a request hidden in an unread body.
    void Write(Connection& connection, int status, std::string_view body, const char* type, bool keepAlive) {
        const bool close = status >= 400 || !keepAlive;
        connection.output +=
            fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", status, Reason(status), body.size());
        if (type) connection.output += fmt::format("Content-Type: {}\r\n", type);
        if (close) connection.output += "Connection: close\r\n";
        connection.output += "\r\n";
        connection.output += body;
        connection.closing |= close;
    }

    void ServeDatabase() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(jobsMutex);
                jobsReady.wait(lock, [&] { return jobsEnd || !jobs.empty(); });
                if (jobsEnd) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            std::string reply = service.Answer(job.path, job.param, job.secret, job.address);
            {
                const std::lock_guard lock(job.loop->mutex);
                job.loop->answered.emplace_back(job.connection, std::move(reply));
            }
            job.loop->Wake();
        }
    }

    void TakeAnswers(Loop& loop) {
        std::vector<std::pair<uint64_t, std::string>> answered;
        {
            const std::lock_guard lock(loop.mutex);
            answered.swap(loop.answered);
        }
        for (auto& [id, reply] : answered) {
            const auto found = loop.connections.find(id);
            if (found == loop.connections.end()) continue;
            Connection& connection = *found->second;
            connection.awaiting = false;
            connection.readSince = Clock::now();
            Write(connection, 200, reply, "application/json", connection.keepAlive);
            Serve(connection);
            Settle(connection);
        }
        // Connections of this loop that gave their place up to a newcomer.
        std::vector<Connection*> evicted;
        for (auto& [id, connection] : loop.connections) {
            if (GivesWay(*connection)) evicted.push_back(connection.get());
        }
        for (Connection* connection : evicted) Close(*connection, true);
    }

    // Writes what it can, and then decides what the connection waits for. It may close the connection.
    void Settle(Connection& connection) {
        if (!connection.output.empty()) Flush(connection, false);
        if (!connection.loop.connections.contains(connection.id)) return;
        const auto now = Clock::now();
        if (connection.output.empty() && connection.closing && !connection.lingers) {
            ::shutdown(connection.socket, SHUT_WR);
            connection.lingers = true;
            connection.lingerUntil = now + lingering;
            connection.input.clear();
        }
        const bool done = connection.lingers ? connection.peerDone
                                             : connection.peerDone && !connection.awaiting && connection.output.empty();
        if (done) return Close(connection);

        connection.idleSince = Idle(connection) ? Ticks(connection.readSince) : 0;
        const uint32_t events =
            (WantsToRead(connection) ? uint32_t(EPOLLIN) : 0u) | (connection.output.empty() ? 0u : uint32_t(EPOLLOUT));
        if (events != connection.events) {
            connection.events = events;
            epoll_event wanted{.events = events, .data = {.u64 = connection.id}};
            epoll_ctl(connection.loop.epoll, EPOLL_CTL_MOD, connection.socket, &wanted);
        }
    }

    void Flush(Connection& connection, bool settle = true) {
        const bool waited = !connection.output.empty();
        while (!connection.output.empty()) {
            const ssize_t sent =
                ::send(connection.socket, connection.output.data(), connection.output.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (!connection.blocked) connection.writeSince = Clock::now();
                connection.blocked = true;
                break;
            }
            if (sent <= 0) return Close(connection);
            connection.output.erase(0, size_t(sent));
        }
        if (connection.output.empty()) {
            if (waited) connection.readSince = Clock::now();
            connection.blocked = false;
            // Requests may have waited behind the answers.
            if (!connection.input.empty()) Serve(connection);
        }
        if (settle) Settle(connection);
    }

    // Ends every connection that is late: a request not whole in time, an idle one that waited as long, answers
    // that have not gone in time because they are never read, and a refused one that has lingered.
    void Watch(Loop& loop, Clock::time_point now) {
        const auto allowed = std::chrono::seconds(limits.requestSeconds);
        std::vector<Connection*> late;
        for (auto& [id, owned] : loop.connections) {
            Connection& connection = *owned;
            const bool cut = GivesWay(connection) || (connection.lingers && now >= connection.lingerUntil) ||
                             (connection.blocked && now - connection.writeSince >= allowed) ||
                             (!connection.lingers && !connection.awaiting && connection.output.empty() &&
                              now - connection.readSince >= allowed);
            if (cut) late.push_back(owned.get());
        }
        for (Connection* connection : late) Close(*connection, true);
    }

    const Limits limits;
    const RequestReader::Limits readerLimits;
    Service service;
    int listener = -1;
    std::atomic<bool> stopping = false;
    std::atomic<uint64_t> nextId = 2;
    std::vector<std::unique_ptr<Loop>> loops;

    std::mutex registryMutex;
    std::unordered_set<Connection*> everyone;
    std::unordered_map<std::string, int> perAddress;

    // The database is one connection: one thread serves it, in the order the requests came.
    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::deque<Job> jobs;
    bool jobsEnd = false;
    std::thread database;
};

HttpServer::HttpServer(Settings settings, const std::string& host, int port, int threads)
    : running(std::make_unique<Running>(std::move(settings))) {
    addrinfo hints{.ai_flags = AI_NUMERICSERV | AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);
    const int listener = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (listener >= 0) setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (listener < 0 || bind(listener, found->ai_addr, found->ai_addrlen) != 0 || listen(listener, SOMAXCONN) != 0) {
        if (listener >= 0) ::close(listener);
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof(bound);
    getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
    const int boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port
                                                            : reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    url = found->ai_family == AF_INET6 ? fmt::format("http://[{}]:{}", host, boundPort)
                                       : fmt::format("http://{}:{}", host, boundPort);
    running->Start(listener, threads);
}

HttpServer::~HttpServer() { running->Stop(); }

}  // namespace server
