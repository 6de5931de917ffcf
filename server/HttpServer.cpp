#include "server/HttpServer.h"

#include <dirent.h>
#include <fmt/core.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "server/Address.h"
#include "server/RequestReader.h"
#include "server/Service.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// A longer body is read past, and answered as an invalid request: the game sends a request again after an HTTP error,
// which would not make it any smaller. One longer than the most is refused at the byte that passes it, and the
// connection closed, so that a body without end is never read to its end.
constexpr size_t maxBodyBytes = 8192, mostBodyBytes = 65536;
// One connection's turn in a pass of its loop: one read of this much, and this many requests, so that a connection
// that sends without pause holds up the loop's other connections, its deadlines and what is handed to it by one turn
// at most. What is left waits for the next pass, which comes at once.
constexpr size_t readChunk = 16384;
constexpr int requestsPerTurn = 16;
// Beyond this a connection's requests wait unread: they pile up faster than they are answered.
constexpr size_t maxWaitingInput = 65536;
// What a connection's answers may hold that its player has not taken, here and in the socket's queue. Beyond it no
// more of its requests are read. The sockets' own buffers are kept small, or the system would take megabytes of
// answers for a player that never reads them, and of requests that the server no longer reads.
constexpr size_t maxUntaken = 16384;
constexpr int sendBuffer = 16384, receiveBuffer = 32768;
constexpr auto watchEvery = std::chrono::milliseconds(100);
// How long a refused connection is still read, and the bytes thrown away, so that its answer is not lost to a reset.
constexpr auto lingering = std::chrono::seconds(1);
// Descriptors kept for all that is not a connection: the database's files, a newcomer accepted before it is known
// whether it has a place, the odd file that a library opens.
constexpr int spareDescriptors = 32;
// Out of the spare, the most connections at once that wait for a place while every place is taken (a few more of them
// once they have sent something), that have been evicted and are not closed yet, and that are turned away with an
// answer they can read. With the newcomers that the loops have accepted and not yet placed, one each, they stay within
// it.
constexpr int waitingMost = 12, sendersOverMost = 4, evictedMost = 8, turnedAwayMost = 4;
// How long a newcomer may wait for a place while sending nothing, and four times as long once it has sent something
// and no place could be taken for it: every one was being answered, or as many as may be were being closed.
constexpr auto waitForPlace = std::chrono::milliseconds(250);
// While every place is taken and as many wait for one as may, the listener is still read, or a player's request
// would wait in the system's queue behind every socket that reconnects and sends nothing: each newcomer is looked
// at, and one that has sent something takes a place at once. One that cannot be let in yet is held at the door, one
// for each loop, which reads the listener no more meanwhile: for this moment if it has sent nothing, and then it is
// closed, so that those that reconnect at once cost little; as long as it could wait for a place if it has.
constexpr auto crowdedPause = std::chrono::milliseconds(5);
// A newcomer that waits for a place in silence may give its wait to a later one once it has waited this long: the
// later one's request may be on its way, and a player's follows its connection within a moment.
constexpr auto silentMoment = std::chrono::milliseconds(50);
// Requests set aside while a checkpoint holds the writer's lock look every millisecond whether it still does, and go
// again after a while whatever holds it; one that has waited this long since it was first set aside waits for the
// lock, and fails as a request that the database could not serve if it is not let go within the lock's own wait.
constexpr auto heldLookEvery = std::chrono::milliseconds(1), heldTryAgain = std::chrono::milliseconds(50);
constexpr auto heldLongest = std::chrono::seconds(2);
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
        case 413: return "Content Too Large";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "Error";
    }
}

int64_t Ticks(Clock::time_point at) { return at.time_since_epoch().count(); }

// The descriptors this process has open.
int DescriptorsOpen() {
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return 64;
    int count = 0;
    while (readdir(folder)) ++count;
    closedir(folder);
    return count - 3;  // ".", ".." and the folder's own
}

// How many connections fit in the descriptors that the system allows: the soft limit is raised as far as the hard one
// lets it, and where even that is short of `wanted`, fewer places are held, so that the cap is met before the limit.
int PlacesThatFit(int wanted) {
    const int open = DescriptorsOpen();
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return wanted;
    const rlim_t needed = rlim_t(wanted) + rlim_t(open) + spareDescriptors;
    if (files.rlim_cur != RLIM_INFINITY && files.rlim_cur < needed) {
        rlimit raised = files;
        raised.rlim_cur = files.rlim_max == RLIM_INFINITY ? needed : std::min(needed, files.rlim_max);
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
    }
    if (files.rlim_cur == RLIM_INFINITY) return wanted;
    const int64_t fit = int64_t(files.rlim_cur) - open - spareDescriptors;
    return int(std::clamp<int64_t>(fit, 1, wanted));
}

struct Loop;

// Whether another loop may take a connection's place for a newcomer. Only its own loop makes it busy, while a request
// read from it is being answered, and only another loop's newcomer evicts it, from open; so a request once read is
// answered, and an evicted connection reads none.
enum Place : int { Open, Busy, Evicted };

// What a connection counts against, from its accept until its descriptor is closed: a place (or, once evicted, the
// spare for the evicted), the spare for those that wait for a place, or that for those turned away.
enum class Standing { Placed, Waiting, TurnedAway };

// What becomes of a newcomer: let in, to a place, to wait for one or to be turned away; closed at once, as one too
// many of an address beyond its share; or kept at the door, as every place is taken and as many wait as may.
enum class Let { In, Closed, Full };

// One player's connection, owned by the event loop that serves it. It is destroyed at one point only, at the end of
// its loop's pass: whatever fails or cuts it marks it dead, and from then on nothing more is done with it.
struct Connection {
    Connection(int socket, uint64_t id, Loop& loop, std::string address, RequestReader::Limits limits)
        : socket(socket),
          id(id),
          loop(loop),
          address(std::move(address)),
          key(BudgetKey(this->address)),
          reader(limits) {}

    const int socket;
    const uint64_t id;
    Loop& loop;
    const std::string address, key;
    RequestReader reader;
    std::string input, output;
    size_t consumed = 0;       // of the input, by the reader; the input is compacted once a read
    std::string jobKey;        // whose turn at the database its request waits for
    bool awaiting = false;     // a request is at the database, and what follows it waits
    bool keepAlive = true;     // of the request at the database
    bool closing = false;      // after the answers now written
    bool lingers = false;      // written and shut; what still comes is thrown away
    bool peerDone = false;     // the player will send nothing more
    bool dead = false;         // failed, ended or cut; the loop destroys it at the end of its pass
    bool reset = false;        // cut with answers untaken, so it ends in a reset
    bool waiting = false;      // for a place, holding none
    bool pending = false;      // more was read than its turn served; it goes on in the next pass
    bool answered = false;     // once: from then on a request's time starts at its first byte
    size_t sentSinceLook = 0;  // bytes written to the socket since its queue was last looked at
    size_t queued = 0;         // bytes in the socket's queue when last looked at
    uint32_t events = 0;
    // The start of the request being read, or of the wait for one: for a newcomer its accept, and then the last answer,
    // until the first byte of the next request comes.
    Clock::time_point readSince = Clock::now();
    Clock::time_point untakenSince{};  // since when answers have waited for the player to take them, if they do
    Clock::time_point lingerUntil{};

    // Read by other loops, under the registry's lock, to choose whose place a newcomer takes.
    std::atomic<int> place = Open;
    std::atomic<int64_t> since = 0;  // the wait for its player that has lasted longest goes first
    std::atomic<bool> quiet = true;  // nothing of a request has come since its last answer
    std::atomic<int64_t> placedAt = 0;
    bool registered = false;  // counted; guarded by the registry's lock, as is its standing
    Standing standing = Standing::Placed;

    size_t Untaken() const { return output.size() + queued; }
    size_t Unread() const { return input.size() - consumed; }
};

// A request for the database, and where its answer goes.
struct Job {
    Loop* loop;
    uint64_t connection;
    std::string path, param, secret, address;
    Clock::time_point heldSince{};  // when it first met the writer's lock held
};

// One thread's connections, and what other threads hand to it.
struct Loop {
    int epoll = -1;
    int wake = -1;
    bool listening = false;
    Clock::time_point listenAgain{};
    std::unique_ptr<Connection> door;  // accepted, and not yet let in
    Clock::time_point doorSince{};
    std::thread thread;
    std::unordered_map<uint64_t, std::unique_ptr<Connection>> connections;
    std::vector<Connection*> dying;
    std::vector<uint64_t> pending;  // whose turn left requests unread
    std::atomic<uint64_t> taken = 0;

    std::mutex mutex;
    std::vector<std::unique_ptr<Connection>> arriving;  // accepted by another loop, for this one to serve
    std::vector<std::pair<uint64_t, std::string>> answered;
    std::vector<uint64_t> evicted;   // whose places newcomers have taken
    std::vector<uint64_t> promoted;  // that waited, and now have a place that came free

    void Wake() const {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof(one));
    }
};

// A connection whose place a newcomer took, named by its loop and id: once the registry's lock is let go, its own loop
// may destroy it at any moment, so nothing else may touch it.
struct Eviction {
    Loop* loop = nullptr;
    uint64_t id = 0;
};

// The requests of one player waiting for the database, and whether the player has a turn in the round.
struct Queue {
    std::deque<Job> jobs;
    bool inTurn = false;
};

}  // namespace

struct HttpServer::Running {
    explicit Running(Settings settings)
        : limits(settings.limits),
          readerLimits{size_t(limits.headBytes), limits.headLines, maxBodyBytes, mostBodyBytes},
          service(std::move(settings)) {}

    ~Running() { Stop(); }

    void Start(int listenSocket, int threads) {
        listener = listenSocket;
        for (int i = 0; i < std::max(threads, 1); ++i) {
            auto& loop = *loops.emplace_back(std::make_unique<Loop>());
            loop.epoll = epoll_create1(EPOLL_CLOEXEC);
            loop.wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
            if (loop.epoll < 0 || loop.wake < 0) throw std::runtime_error("cannot start the server's event loops");
            epoll_event waking{.events = EPOLLIN, .data = {.u64 = wakeTag}};
            epoll_ctl(loop.epoll, EPOLL_CTL_ADD, loop.wake, &waking);
            Listen(loop);
        }
        places = PlacesThatFit(limits.connections);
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
            for (auto& connection : loop->arriving) ::close(connection->socket);
            if (loop->door) ::close(loop->door->socket);
            loop->connections.clear();
            loop->arriving.clear();
            if (loop->epoll >= 0) ::close(loop->epoll);
            if (loop->wake >= 0) ::close(loop->wake);
        }
        loops.clear();
        if (listener >= 0) ::close(std::exchange(listener, -1));
    }

    // Each pass gives every connection with something to do one bounded turn, then takes what was handed over and
    // looks at the deadlines, so that neither waits on what any one connection sends.
    void Run(Loop& loop) {
        epoll_event events[256];
        auto watched = Clock::now();
        while (!stopping) {
            int wait = loop.pending.empty() ? int(watchEvery.count()) : 0;
            if (!loop.listening) {
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(loop.listenAgain - Clock::now());
                wait = std::clamp(int(left.count()), 0, wait);
            }
            const int ready = epoll_wait(loop.epoll, events, int(std::size(events)), wait);
            for (const uint64_t id : std::exchange(loop.pending, {})) {
                const auto found = loop.connections.find(id);
                if (found == loop.connections.end() || found->second->dead) continue;
                Connection& connection = *found->second;
                connection.pending = false;
                Serve(connection);
                Settle(connection);
            }
            for (int i = 0; i < ready; ++i) {
                const uint64_t tag = events[i].data.u64;
                if (tag == listenTag) {
                    Accept(loop);
                } else if (tag == wakeTag) {
                    uint64_t count;
                    [[maybe_unused]] const ssize_t read = ::read(loop.wake, &count, sizeof(count));
                } else if (const auto found = loop.connections.find(tag); found != loop.connections.end()) {
                    Connection& connection = *found->second;
                    if (connection.dead) continue;
                    // A reset, or the end of a connection already shut on this side. A request that came with the
                    // reset is dropped unread, and one at the database is withdrawn.
                    if (events[i].events & (EPOLLERR | EPOLLHUP)) {
                        Kill(connection);
                        continue;
                    }
                    if (events[i].events & EPOLLOUT) Flush(connection);
                    if (events[i].events & EPOLLIN) Receive(connection);
                    Settle(connection);
                }
            }
            TakeHanded(loop);
            if (!loop.listening && Clock::now() >= loop.listenAgain) loop.door ? Knock(loop) : Listen(loop);
            if (const auto now = Clock::now(); now - watched >= watchEvery || (ready == 0 && wait > 0)) {
                watched = now;
                Watch(loop, now);
            }
            Reap(loop);
        }
    }

    // The only place where a connection is destroyed.
    void Reap(Loop& loop) {
        for (Connection* connection : std::exchange(loop.dying, {})) {
            // A close would queue the end behind answers still unsent, and a player that never reads them would
            // never learn of it, nor would the system free them.
            if (connection->reset) {
                const linger reset{.l_onoff = 1, .l_linger = 0};
                setsockopt(connection->socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
            }
            ::close(connection->socket);
            Unregister(*connection);
            loop.connections.erase(connection->id);
        }
    }

    // Marks the connection dead and withdraws its request from the database's queue; it gives its place up once its
    // socket is closed. A cut one whose answers the player has not all taken ends in a reset.
    void Kill(Connection& connection, bool cut = false) {
        if (connection.dead) return;
        connection.dead = true;
        int unsent = 0;
        connection.reset =
            cut && (!connection.output.empty() || (ioctl(connection.socket, SIOCOUTQ, &unsent) == 0 && unsent > 0));
        if (connection.awaiting) Withdraw(connection);
        connection.loop.dying.push_back(&connection);
    }

    void Listen(Loop& loop) {
        epoll_event listening{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.u64 = listenTag}};
        loop.listening = epoll_ctl(loop.epoll, EPOLL_CTL_ADD, listener, &listening) == 0;
        if (!loop.listening) loop.listenAgain = Clock::now() + watchEvery;
    }

    // Takes every waiting connection, with what it has sent already, and hands each in turn to the next loop, so that
    // all share the work. One address beyond its share is told to come back later. When the system gives no
    // descriptor the listener stays readable, so this loop stops watching it for a moment instead of trying again at
    // once, and so it does after closing a few in a row that came to a full server with nothing to say; the newcomers
    // wait in the system's queue meanwhile.
    void Accept(Loop& loop) {
        for (int taken = 0; taken < 64; ++taken) {
            sockaddr_storage from{};
            socklen_t size = sizeof(from);
            const int socket =
                accept4(listener, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
            if (socket < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            if (socket < 0) return PauseListening(loop, watchEvery);
            // A turn's answers go at once: else they would wait for the player to acknowledge the turn's before,
            // which its system does late, with its next request.
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
            Loop& serving = *loops[nextLoop++ % loops.size()];
            auto connection = std::make_unique<Connection>(
                socket, nextId++, serving, AddressText(reinterpret_cast<const sockaddr*>(&from)), readerLimits);
            if (!FirstRead(*connection)) {
                ::close(socket);
                continue;
            }
            if (const Let let = Admit(*connection); let == Let::Closed) {
                ::close(socket);
                continue;
            } else if (let == Let::Full) {
                loop.door = std::move(connection);
                loop.doorSince = Clock::now();
                return PauseListening(loop, crowdedPause);
            }
            Hand(loop, std::move(connection));
        }
    }

    void Hand(Loop& loop, std::unique_ptr<Connection> connection) {
        Loop& serving = connection->loop;
        if (&serving == &loop) return Adopt(loop, std::move(connection));
        {
            const std::lock_guard lock(serving.mutex);
            serving.arriving.push_back(std::move(connection));
        }
        serving.Wake();
    }

    // Lets in the one at the door, with what it has sent since, or closes it once it has waited its time.
    void Knock(Loop& loop) {
        Connection& connection = *loop.door;
        const auto waited = Clock::now() - loop.doorSince;
        const bool there = FirstRead(connection);
        const Let let = there ? Admit(connection) : Let::Closed;
        if (let == Let::In) {
            Hand(loop, std::move(loop.door));
        } else if (let == Let::Full && waited < (connection.Unread() > 0 ? 4 * waitForPlace : crowdedPause)) {
            return PauseListening(loop, crowdedPause);
        } else {
            ::close(connection.socket);
            loop.door.reset();
        }
        Listen(loop);
    }

    void PauseListening(Loop& loop, Clock::duration pause) {
        epoll_ctl(loop.epoll, EPOLL_CTL_DEL, listener, nullptr);
        loop.listening = false;
        loop.listenAgain = Clock::now() + pause;
    }

    // What a newcomer has sent before its accept, which is most often its whole first request. False when it has
    // gone already.
    static bool FirstRead(Connection& connection) {
        char chunk[readChunk];
        ssize_t got;
        do {
            got = ::recv(connection.socket, chunk, sizeof(chunk), 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
        if (got == 0) return false;
        connection.input.append(chunk, size_t(got));
        return true;
    }

    void Adopt(Loop& loop, std::unique_ptr<Connection> owned) {
        Connection& connection = *owned;
        loop.connections.emplace(connection.id, std::move(owned));
        ++loop.taken;
        connection.events = EPOLLIN;
        epoll_event wanted{.events = connection.events, .data = {.u64 = connection.id}};
        if (connection.place == Evicted || epoll_ctl(loop.epoll, EPOLL_CTL_ADD, connection.socket, &wanted) != 0) {
            return Kill(connection, true);
        }
        if (connection.closing) {
            Write(connection, 503, "", nullptr, false, "Retry-After: 1\r\n");
        } else {
            // What came with the connection may take a place, and more may have come since.
            if (connection.waiting && connection.Unread() > 0) TakePlace(connection);
            Serve(connection);
            Receive(connection);
        }
        Settle(connection);
    }

    // Counts the newcomer from its accept on. Where its address holds its share already it is turned away with a 503
    // that it can read; when every place is taken it waits, holding none, until it sends something and can take the
    // place of another or one comes free. False when it is closed at once: too many are being turned away, or it has
    // sent nothing while as many wait as may.
    //
    // What holds: a newcomer that has sent something takes a place at once, from the address that holds the most,
    // unless every place is being answered or was given a moment ago; one that sends nothing waits its turn for a
    // place that comes free, and displaces nobody. Nobody's answer is lost to another. But a flood from more addresses
    // than there are places, each holding one and sending at once, takes the places as fast as they come free and can
    // still crowd out a newcomer that is slow to send.
    Let Admit(Connection& connection) {
        Eviction eviction;
        if (const Let let = Register(connection, eviction); let != Let::In) return let;
        HandEvicted(eviction);
        return Let::In;
    }

    Let Register(Connection& connection, Eviction& eviction) {
        const std::lock_guard lock(registryMutex);
        Connection* evicted = nullptr;
        const auto there = byKey.find(connection.key);
        if (there != byKey.end() && int(there->second.size()) >= limits.connectionsPerAddress &&
            connection.address != limits.proxy) {
            if (turnedAway >= turnedAwayMost) return Let::Closed;
            ++turnedAway;
            connection.standing = Standing::TurnedAway;
            connection.registered = true;
            connection.closing = true;
            return Let::In;
        }
        if (held >= places && connection.Unread() > 0 && evictedOpen < evictedMost) {
            evicted = ChooseEvicted(connection.loop);
            if (evicted) {
                --held;
                ++evictedOpen;
            }
        }
        if (evicted) {
            Place(connection);
        } else if (held >= places || !waitingInTurn.empty()) {
            if (connection.Unread() > 0 ? waitingForPlace >= waitingMost + sendersOverMost
                                        : waitingForPlace >= waitingMost) {
                // Its request may be on its way: it waits in the place of the one that has waited longest in
                // silence, if that one has had its moment.
                evicted = ChooseDisplaced();
                if (!evicted) return Let::Full;
            }
            ++waitingForPlace;
            waitingInTurn.push_back(&connection);
            connection.standing = Standing::Waiting;
            connection.waiting = true;
        } else {
            Place(connection);
        }
        byKey[connection.key].push_back(&connection);
        connection.registered = true;
        connection.since = Ticks(connection.readSince);
        if (evicted) eviction = {&evicted->loop, evicted->id};
        return Let::In;
    }

    // Gives a waiting connection a place: a free one, or, once it has sent something, that of a connection of the
    // address that holds the most. So a newcomer that only holds a socket open displaces nobody, and those that
    // reconnect as soon as they are cut cost nothing but their wait.
    bool TakePlace(Connection& connection) {
        Eviction eviction;
        {
            const std::lock_guard lock(registryMutex);
            Connection* evicted = nullptr;
            // Unless a place that came free was given to it meanwhile.
            if (connection.standing == Standing::Waiting) {
                if (held >= places) {
                    if (connection.Unread() == 0 || evictedOpen >= evictedMost) return false;
                    evicted = ChooseEvicted(connection.loop);
                    if (!evicted) return false;
                    --held;
                    ++evictedOpen;
                }
                std::erase(waitingInTurn, &connection);
                --waitingForPlace;
                Place(connection);
                if (evicted) eviction = {&evicted->loop, evicted->id};
            }
        }
        connection.waiting = false;
        connection.readSince = Clock::now();
        HandEvicted(eviction);
        return true;
    }

    // Under the registry's lock: of those that wait for a place, the one that has waited longest without sending
    // anything, once it has waited a moment; it then counts as evicted until its loop closes it.
    Connection* ChooseDisplaced() {
        if (evictedOpen >= evictedMost) return nullptr;
        const int64_t moment = Ticks(Clock::now() - silentMoment);
        const auto found = std::ranges::find_if(waitingInTurn, [&](const Connection* other) {
            return other->quiet.load() && other->since.load() <= moment;
        });
        if (found == waitingInTurn.end()) return nullptr;
        Connection& displaced = **found;
        waitingInTurn.erase(found);
        --waitingForPlace;
        ++evictedOpen;
        displaced.standing = Standing::Placed;
        displaced.place = Evicted;
        return &displaced;
    }

    // Its own loop closes an evicted connection, if it has not closed it already for a reason of its own.
    static void HandEvicted(const Eviction& eviction) {
        if (!eviction.loop) return;
        {
            const std::lock_guard handing(eviction.loop->mutex);
            eviction.loop->evicted.push_back(eviction.id);
        }
        eviction.loop->Wake();
    }

    // Under the registry's lock.
    void Place(Connection& connection) {
        ++held;
        connection.standing = Standing::Placed;
        connection.placedAt = Ticks(Clock::now());
    }

    // Under the registry's lock: a place that comes free goes to the newcomer that has waited longest.
    void PlaceNextInTurn() {
        if (held >= places || waitingInTurn.empty()) return;
        Connection& next = *waitingInTurn.front();
        waitingInTurn.pop_front();
        --waitingForPlace;
        Place(next);
        {
            const std::lock_guard handing(next.loop.mutex);
            next.loop.promoted.push_back(next.id);
        }
        next.loop.Wake();
    }

    // Under the registry's lock. Of the address that holds the most places, one that has sent nothing of a request
    // goes before one that is part of the way through one, then one of the taking loop, which closes it at once, then
    // the one that has waited longest for its player.
    Connection* ChooseEvicted(const Loop& taking) {
        const auto holding = [](const Connection* other) {
            return other->standing == Standing::Placed && other->place != Evicted;
        };
        // A newcomer's request is often still on its way when it is given its place: it keeps it for a moment.
        const int64_t settled = Ticks(Clock::now() - watchEvery);
        int64_t most = 0;
        for (const auto& [key, theirs] : byKey) most = std::max(most, int64_t(std::ranges::count_if(theirs, holding)));
        for (int attempt = 0; attempt < 4; ++attempt) {
            Connection* chosen = nullptr;
            std::tuple<bool, bool, int64_t> best{};
            for (const auto& [key, theirs] : byKey) {
                if (int64_t(std::ranges::count_if(theirs, holding)) != most) continue;
                for (Connection* other : theirs) {
                    if (!holding(other) || other->place != Open || other->placedAt > settled) continue;
                    const auto rank = std::tuple(!other->quiet.load(), &other->loop != &taking, other->since.load());
                    if (!chosen || rank < best) chosen = other, best = rank;
                }
            }
            if (!chosen) return nullptr;
            // Unless its loop has just begun to answer a request of it.
            int open = Open;
            if (chosen->place.compare_exchange_strong(open, Evicted)) return chosen;
        }
        return nullptr;
    }

    // Once its descriptor is closed, and not before, a connection no longer counts.
    void Unregister(Connection& connection) {
        const std::lock_guard lock(registryMutex);
        if (!connection.registered) return;
        connection.registered = false;
        if (connection.standing == Standing::TurnedAway) {
            --turnedAway;
            return;
        }
        if (connection.standing == Standing::Waiting) {
            --waitingForPlace;
            std::erase(waitingInTurn, &connection);
        } else if (connection.place == Evicted) {
            --evictedOpen;
        } else {
            --held;
            PlaceNextInTurn();
        }
        auto theirs = byKey.find(connection.key);
        std::erase(theirs->second, &connection);
        if (theirs->second.empty()) byKey.erase(theirs);
    }

    // What other threads have handed to this loop: connections, answers from the database, and evictions.
    void TakeHanded(Loop& loop) {
        std::vector<std::unique_ptr<Connection>> arriving;
        std::vector<std::pair<uint64_t, std::string>> answered;
        std::vector<uint64_t> evicted, promoted;
        {
            const std::lock_guard lock(loop.mutex);
            arriving.swap(loop.arriving);
            answered.swap(loop.answered);
            evicted.swap(loop.evicted);
            promoted.swap(loop.promoted);
        }
        for (auto& connection : arriving) Adopt(loop, std::move(connection));
        for (auto& [id, reply] : answered) {
            const auto found = loop.connections.find(id);
            if (found == loop.connections.end() || found->second->dead) continue;
            Connection& connection = *found->second;
            connection.awaiting = false;
            connection.readSince = Clock::now();
            Write(connection, 200, reply, "application/json", connection.keepAlive);
            connection.place = Open;
            Serve(connection);
            Settle(connection);
        }
        for (const uint64_t id : evicted) {
            if (const auto found = loop.connections.find(id); found != loop.connections.end()) {
                Kill(*found->second, true);
            }
        }
        for (const uint64_t id : promoted) {
            const auto found = loop.connections.find(id);
            if (found == loop.connections.end() || found->second->dead || !found->second->waiting) continue;
            Connection& connection = *found->second;
            TakePlace(connection);
            Serve(connection);
            Settle(connection);
        }
    }

    // One read, of a turn's worth at most; what the socket still holds is read in the next pass.
    void Receive(Connection& connection) {
        if (connection.dead || !WantsToRead(connection)) return;
        // The bytes already taken go in one piece, before the read: the reader's cost stays that of what it takes.
        connection.input.erase(0, std::exchange(connection.consumed, 0));
        char chunk[readChunk];
        ssize_t got;
        do {
            got = ::recv(connection.socket, chunk, sizeof(chunk), 0);
        } while (got < 0 && errno == EINTR);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got < 0) return Kill(connection);
        if (got == 0) {
            connection.peerDone = true;
            return;
        }
        if (connection.lingers) return;
        // A kept connection's request has its whole time, however long the player was idle before it.
        if (connection.answered && connection.reader.Between() && connection.Unread() == 0) {
            connection.readSince = Clock::now();
        }
        connection.input.append(chunk, size_t(got));
        if (connection.waiting && !TakePlace(connection)) return;
        Serve(connection);
    }

    static bool WantsToRead(const Connection& connection) {
        if (connection.lingers) return !connection.peerDone;
        return !connection.closing && !connection.peerDone && connection.Unread() < maxWaitingInput &&
               connection.Untaken() < maxUntaken;
    }

    // Reads the requests that are whole, in order, until one has to wait for the database or the answers for the
    // player, or the turn is over.
    void Serve(Connection& connection) {
        if (connection.waiting) return;
        for (int served = 0;
             !connection.dead && !connection.awaiting && !connection.closing && connection.Untaken() < maxUntaken;) {
            if (served == requestsPerTurn) {
                if (!std::exchange(connection.pending, true)) connection.loop.pending.push_back(connection.id);
                return;
            }
            switch (connection.reader.Read(std::string_view(connection.input), connection.consumed)) {
                case RequestReader::Outcome::More: return;
                case RequestReader::Outcome::Continue: connection.output += "HTTP/1.1 100 Continue\r\n\r\n"; break;
                case RequestReader::Outcome::Refused:
                    if (!Answering(connection)) return;
                    Write(connection, connection.reader.Status(), "", nullptr, false);
                    connection.place = Open;
                    return;
                case RequestReader::Outcome::Request:
                    ++served;
                    if (!Answering(connection)) return;
                    Dispatch(connection, connection.reader.Take());
                    if (!connection.awaiting) connection.place = Open;
                    break;
            }
        }
    }

    // Whether the connection may go on to answer what it has read: not when a newcomer has taken its place.
    bool Answering(Connection& connection) {
        int open = Open;
        if (connection.place.compare_exchange_strong(open, Busy)) return true;
        Kill(connection, true);
        return false;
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

        std::string key = BudgetKey(PlayerAddress(connection, request));
        {
            const std::lock_guard lock(jobsMutex);
            Queue& queue = queues[key];
            if (int(queue.jobs.size()) >= limits.databaseWaitingPerAddress || waiting >= limits.databaseWaiting) {
                if (queue.jobs.empty() && !queue.inTurn) queues.erase(key);
                return Write(connection, 503, "", nullptr, request.keepAlive, "Retry-After: 1\r\n");
            }
            queue.jobs.push_back({&connection.loop, connection.id, path, param, std::string(secret), key});
            ++waiting;
            if (!std::exchange(queue.inTurn, true)) turns.push_back(key);
        }
        connection.awaiting = true;
        connection.keepAlive = request.keepAlive;
        connection.jobKey = std::move(key);
        jobsReady.notify_one();
    }

    // Takes back the request of a connection that has gone, unless the database has begun on it already.
    void Withdraw(const Connection& connection) {
        const std::lock_guard lock(jobsMutex);
        const auto queue = queues.find(connection.jobKey);
        if (queue == queues.end()) return;
        waiting -= int(std::erase_if(queue->second.jobs, [&](const Job& job) {
            return job.loop == &connection.loop && job.connection == connection.id;
        }));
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

    // After a refusal nothing more is read: the rest of the bytes could be a request hidden in an unread body. A
    // player asked to come back later was read whole, and may go on.
    void Write(Connection& connection, int status, std::string_view body, const char* type, bool keepAlive,
               std::string_view fields = "") {
        const bool close = (status >= 400 && status != 503) || !keepAlive;
        connection.output +=
            fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", status, Reason(status), body.size());
        if (type) connection.output += fmt::format("Content-Type: {}\r\n", type);
        connection.output += fields;
        if (close) connection.output += "Connection: close\r\n";
        connection.output += "\r\n";
        connection.output += body;
        connection.closing |= close;
        connection.answered = true;
    }

    // The database is one connection. It takes the players' requests in turn, one of each player's in a round, so
    // that one who asks without pause holds up each of the others by one request at most. A request that has to write
    // while a checkpoint holds the writer's lock waits aside with the rest of its player's, in order, and the others go
    // on; once the checkpoint has let go, or after a while, they come first. One held for long waits for the lock.
    void ServeDatabase() {
        while (true) {
            Job job;
            {
                std::unique_lock lock(jobsMutex);
                const auto ready = [&] { return jobsEnd || !turns.empty(); };
                if (heldPlayers.empty()) {
                    jobsReady.wait(lock, ready);
                } else {
                    jobsReady.wait_until(lock, std::min(heldLook, heldAgain), ready);
                }
                if (jobsEnd) return;
                const auto now = Clock::now();
                if (!heldPlayers.empty() && now >= heldLook) {
                    heldLook = now + heldLookEvery;
                    if (!service.WriterHeld() || now >= heldAgain) {
                        for (auto key = heldPlayers.rbegin(); key != heldPlayers.rend(); ++key) {
                            turns.push_front(std::move(*key));
                        }
                        heldPlayers.clear();
                    }
                }
                if (turns.empty()) continue;
                const std::string key = std::move(turns.front());
                turns.pop_front();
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
                heldLong ? service.Answer(job.path, job.param, job.secret, job.address)
                         : service.AnswerUnlessHeld(job.path, job.param, job.secret, job.address);
            if (!reply) {
                SetAside(std::move(job));
                continue;
            }
            {
                const std::lock_guard lock(job.loop->mutex);
                job.loop->answered.emplace_back(job.connection, std::move(*reply));
            }
            job.loop->Wake();
        }
    }

    // Puts a request back at the head of its player's queue, which leaves the round until the writer's lock is free.
    void SetAside(Job job) {
        const std::lock_guard lock(jobsMutex);
        const auto now = Clock::now();
        if (job.heldSince == Clock::time_point{}) job.heldSince = now;
        const std::string key = job.address;
        Queue& queue = queues[key];
        queue.jobs.push_front(std::move(job));
        ++waiting;
        if (std::exchange(queue.inTurn, true)) std::erase(turns, key);
        if (heldPlayers.empty()) {
            heldLook = now + heldLookEvery;
            heldAgain = now + heldTryAgain;
        }
        heldPlayers.push_back(key);
    }

    // Writes what it can, and then decides what the connection waits for. It may end the connection.
    void Settle(Connection& connection) {
        if (!connection.dead && !connection.output.empty()) Flush(connection);
        if (connection.dead) return;
        const auto now = Clock::now();
        if (connection.output.empty() && connection.closing && !connection.lingers) {
            ::shutdown(connection.socket, SHUT_WR);
            connection.lingers = true;
            connection.lingerUntil = now + lingering;
            connection.input.clear();
            connection.consumed = 0;
        }
        const bool done = connection.lingers ? connection.peerDone
                                             : connection.peerDone && !connection.awaiting && connection.output.empty();
        if (done) return Kill(connection);

        LookAtQueue(connection, now);
        connection.since = Ticks(connection.readSince);
        connection.quiet = connection.reader.Between() && connection.Unread() == 0;
        const uint32_t events =
            (WantsToRead(connection) ? uint32_t(EPOLLIN) : 0u) | (connection.output.empty() ? 0u : uint32_t(EPOLLOUT));
        if (events != connection.events) {
            connection.events = events;
            epoll_event wanted{.events = events, .data = {.u64 = connection.id}};
            epoll_ctl(connection.loop.epoll, EPOLL_CTL_MOD, connection.socket, &wanted);
        }
    }

    // How much of what was sent the player has yet to take, and since when it has taken none of it. The socket's
    // queue holds what the player has not acknowledged, and it acknowledges late, with its next request, so the
    // newest answer is nearly always there: what counts is whether the queue shrinks between looks. Answers wait
    // untaken while it does not, and the wait starts again whenever the player takes some.
    static void LookAtQueue(Connection& connection, Clock::time_point now) {
        bool took = false;
        if (connection.sentSinceLook > 0 || connection.queued > 0) {
            int queued = 0;
            const size_t was = connection.queued + std::exchange(connection.sentSinceLook, 0);
            connection.queued = ioctl(connection.socket, SIOCOUTQ, &queued) == 0 ? size_t(std::max(queued, 0)) : 0;
            took = connection.queued < was;
        }
        if (connection.Untaken() == 0) {
            connection.untakenSince = {};
        } else if (took || connection.untakenSince == Clock::time_point{}) {
            connection.untakenSince = now;
        }
    }

    void Flush(Connection& connection) {
        const bool waited = !connection.output.empty();
        while (!connection.output.empty()) {
            const ssize_t sent =
                ::send(connection.socket, connection.output.data(), connection.output.size(), MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR) continue;
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            if (sent <= 0) return Kill(connection);
            connection.output.erase(0, size_t(sent));
            connection.sentSinceLook += size_t(sent);
        }
        if (waited && connection.output.empty()) {
            connection.readSince = Clock::now();
            // Requests may have waited behind the answers.
            if (connection.Unread() > 0) Serve(connection);
        }
    }

    // Ends every connection that is late: a request not whole in time, an idle one that waited as long, answers
    // that the player has not taken in time, and a refused one that has lingered. One whose answers the player has
    // taken meanwhile reads its requests again.
    void Watch(Loop& loop, Clock::time_point now) {
        if (!loop.listening && now >= loop.listenAgain) loop.door ? Knock(loop) : Listen(loop);
        const auto allowed = std::chrono::seconds(limits.requestSeconds);
        for (auto& [id, owned] : loop.connections) {
            Connection& connection = *owned;
            if (connection.dead) continue;
            if (connection.waiting) {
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
                LookAtQueue(connection, now);
                if (full && connection.Untaken() < maxUntaken) Serve(connection);
                Settle(connection);
                if (connection.dead) continue;
            }
            const bool late = connection.lingers ? now >= connection.lingerUntil
                              : connection.Untaken() > 0
                                  ? now - connection.untakenSince >= allowed
                                  : !connection.awaiting && now - connection.readSince >= allowed;
            if (late) Kill(connection, true);
        }
    }

    const Limits limits;
    const RequestReader::Limits readerLimits;
    Service service;
    int listener = -1;
    int places = 1;
    std::atomic<bool> stopping = false;
    std::atomic<uint64_t> nextId = 2;
    std::atomic<size_t> nextLoop = 0;
    std::vector<std::unique_ptr<Loop>> loops;

    // Who holds the places, by budget key.
    std::mutex registryMutex;
    int held = 0;             // places held, by connections not evicted
    int waitingForPlace = 0;  // and the counts of the spares below
    int evictedOpen = 0;
    int turnedAway = 0;
    std::deque<Connection*> waitingInTurn;  // for a place, oldest first
    std::unordered_map<std::string, std::vector<Connection*>> byKey;

    // The database is one connection: one thread serves it. Each player's requests wait in a queue of its own.
    std::mutex jobsMutex;
    std::condition_variable jobsReady;
    std::unordered_map<std::string, Queue> queues;
    std::deque<std::string> turns;         // whose request goes next, each player with requests waiting once
    std::vector<std::string> heldPlayers;  // out of the round while the writer's lock is held, in the order they met it
    Clock::time_point heldLook{}, heldAgain{};
    int waiting = 0;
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
    if (listener >= 0) {
        // Each connection takes its buffers from the listener.
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        setsockopt(listener, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof(sendBuffer));
        setsockopt(listener, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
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

int HttpServer::Places() const { return running->places; }

std::vector<uint64_t> HttpServer::TakenByLoop() const {
    std::vector<uint64_t> taken;
    for (const auto& loop : running->loops) taken.push_back(loop->taken);
    return taken;
}

}  // namespace server
