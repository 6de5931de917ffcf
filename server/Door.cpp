#include "server/Door.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "server/Address.h"
#include "server/Admission.h"
#include "server/Inbox.h"

namespace server {

namespace {

// While every place is taken and as many wait for one as may, the listener is still read, or a player's request
// would wait in the system's queue behind every socket that reconnects and sends nothing: each newcomer is looked
// at, and one that has sent something takes a place at once. One that cannot be let in yet is held at the door, one
// for each loop, which reads the listener no more meanwhile: for this moment if it has sent nothing, and then it is
// closed, so that those that reconnect at once cost little; as long as it could wait for a place if it has.
constexpr auto crowdedPause = std::chrono::milliseconds(5);

bool LetIn(Let let) { return let == Let::Placed || let == Let::Waiting || let == Let::TurnedAway; }

}  // namespace

Door::Door(Listener& listener, Admission& admission, int epoll, Inbox& own, Adopt adopt)
    : listener(listener), admission(admission), epoll(epoll), own(own), adopt(std::move(adopt)) {}

Door::~Door() {
    if (atDoor) ::close(atDoor->socket);
}

void Door::Listen() {
    epoll_event listening{.events = EPOLLIN | EPOLLEXCLUSIVE, .data = {.u64 = listenTag}};
    this->listening = epoll_ctl(epoll, EPOLL_CTL_ADD, listener.socket, &listening) == 0;
    if (!this->listening) listenAgain = Clock::now() + watchEvery;
}

void Door::Accept() {
    for (int taken = 0; taken < 64; ++taken) {
        sockaddr_storage from{};
        socklen_t size = sizeof(from);
        const int socket =
            accept4(listener.socket, reinterpret_cast<sockaddr*>(&from), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
        if (socket < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (socket < 0) return PauseListening(watchEvery);
        // A turn's answers go at once: else they would wait for the player to acknowledge the turn's before, which its
        // system does late, with its next request.
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        Inbox& serving = *listener.inboxes[listener.nextLoop++ % listener.inboxes.size()];
        auto connection =
            std::make_unique<Connection>(socket, listener.nextId++, serving,
                                         AddressText(reinterpret_cast<const sockaddr*>(&from)), listener.readerLimits);
        if (!connection->FirstRead()) {
            ::close(socket);
            continue;
        }
        if (const Let let = admission.Admit(*connection); let == Let::Closed) {
            ::close(socket);
            continue;
        } else if (let == Let::Full) {
            atDoor = std::move(connection);
            atDoorSince = Clock::now();
            return PauseListening(crowdedPause);
        } else {
            Hand(std::move(connection), let);
        }
    }
}

void Door::Reopen(Clock::time_point now) {
    if (listening || now < listenAgain) return;
    atDoor ? Knock() : Listen();
}

int Door::Wait(int milliseconds) const {
    if (listening) return milliseconds;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(listenAgain - Clock::now());
    return std::clamp(int(left.count()), 0, milliseconds);
}

void Door::Knock() {
    Connection& connection = *atDoor;
    const auto waited = Clock::now() - atDoorSince;
    const bool there = connection.FirstRead();
    const Let let = there ? admission.Admit(connection) : Let::Closed;
    if (LetIn(let)) {
        Hand(std::move(atDoor), let);
    } else if (let == Let::Full && waited < (connection.Unread() > 0 ? 4 * waitForPlace : crowdedPause)) {
        return PauseListening(crowdedPause);
    } else {
        ::close(connection.socket);
        atDoor.reset();
    }
    Listen();
}

void Door::PauseListening(Clock::duration pause) {
    epoll_ctl(epoll, EPOLL_CTL_DEL, listener.socket, nullptr);
    listening = false;
    listenAgain = Clock::now() + pause;
}

void Door::Hand(std::unique_ptr<Connection> connection, Let let) {
    if (let == Let::Waiting) connection->phase = Phase::Waiting;
    if (let == Let::TurnedAway) connection->phase = Phase::Closing;
    Inbox& serving = connection->inbox;
    if (&serving == &own) return adopt(std::move(connection));
    serving.Arrive(std::move(connection));
}

}  // namespace server
