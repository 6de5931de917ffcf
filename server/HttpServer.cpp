#include "server/HttpServer.h"

#include <dirent.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "server/Admission.h"
#include "server/DatabaseQueue.h"
#include "server/EventLoop.h"
#include "server/Service.h"

namespace server {

namespace {

// A longer body is read past, and answered as an invalid request: the game sends a request again after an HTTP error,
// which would not make it any smaller. One longer than the most is refused at the byte that passes it, and the
// connection closed, so that a body without end is never read to its end.
constexpr size_t maxBodyBytes = 8192, mostBodyBytes = 65536;
// The sockets' own buffers are kept small, or the system would take megabytes of answers for a player that never
// reads them, and of requests that the server no longer reads.
constexpr int sendBuffer = 16384, receiveBuffer = 32768;
// Descriptors kept for all that is not a connection: the database's files, a newcomer accepted before it is known
// whether it has a place, the odd file that a library opens, and the connections that admission holds beside the
// places, waiting, evicted or turned away.
constexpr int spareDescriptors = 32;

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

}  // namespace

// The rooms of a running server: the service and the database's queue, admission, and the event loops that call
// them, which share the listener.
struct HttpServer::Running {
    explicit Running(Settings settings)
        : limits(settings.limits), service(std::move(settings)), database(service, limits), admission(limits) {}

    ~Running() { Stop(); }

    void Start(int listenSocket, int threads) {
        listener.socket = listenSocket;
        listener.readerLimits = {size_t(limits.headBytes), limits.headLines, maxBodyBytes, mostBodyBytes};
        for (int i = 0; i < std::max(threads, 1); ++i) {
            loops.push_back(std::make_unique<EventLoop>(limits, listener, admission, database, service));
        }
        // Once the loops' own descriptors are open, so that they are counted.
        admission.Hold(PlacesThatFit(limits.connections));
        for (auto& loop : loops) listener.inboxes.push_back(&loop->Handed());
        for (auto& loop : loops) loop->Start(stopping);
        database.Start();
    }

    void Stop() {
        stopping = true;
        for (auto& loop : loops) loop->Join();
        database.Stop();
        loops.clear();
        if (listener.socket >= 0) ::close(std::exchange(listener.socket, -1));
    }

    const Limits limits;
    Service service;
    DatabaseQueue database;
    Admission admission;
    Listener listener;
    std::atomic<bool> stopping = false;
    std::vector<std::unique_ptr<EventLoop>> loops;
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

int HttpServer::Places() const { return running->admission.Places(); }

std::vector<uint64_t> HttpServer::TakenByLoop() const {
    std::vector<uint64_t> taken;
    for (const auto& loop : running->loops) taken.push_back(loop->Taken());
    return taken;
}

}  // namespace server
