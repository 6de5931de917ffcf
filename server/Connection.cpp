#include "server/Connection.h"

#include <fmt/core.h>
#include <linux/sockios.h>
#include <sys/epoll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "server/Address.h"

namespace server {

namespace {

// Beyond this a connection's requests wait unread: they pile up faster than they are answered.
constexpr size_t maxWaitingInput = 65536;
// How long a refused connection is still read, and the bytes thrown away, so that its answer is not lost to a reset.
constexpr auto lingering = std::chrono::seconds(1);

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

// One read of a turn's worth at most, into `input`; what the socket still holds is read in the next pass.
ssize_t ReadChunk(int socket, std::string& input, bool keep) {
    char chunk[readChunk];
    ssize_t got;
    do {
        got = ::recv(socket, chunk, sizeof(chunk), 0);
    } while (got < 0 && errno == EINTR);
    if (got > 0 && keep) input.append(chunk, size_t(got));
    return got;
}

}  // namespace

Connection::Connection(int socket, uint64_t id, Inbox& inbox, std::string address, RequestReader::Limits limits)
    : socket(socket),
      id(id),
      inbox(inbox),
      address(std::move(address)),
      key(BudgetKey(this->address)),
      reader(limits) {}

bool Connection::FirstRead() {
    const ssize_t got = ReadChunk(socket, input, true);
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    return got > 0;
}

Connection::Received Connection::Receive() {
    // The bytes already taken go in one piece, before the read: the reader's cost stays that of what it takes.
    input.erase(0, std::exchange(consumed, 0));
    // A kept connection's request has its whole time, however long the player was idle before it.
    const bool first = kept && reader.Between() && Unread() == 0;
    const ssize_t got = ReadChunk(socket, input, phase != Phase::Lingering);
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? Received::Nothing : Received::Failed;
    if (got == 0) peerDone = true;
    if (got == 0 || phase == Phase::Lingering) return Received::Nothing;
    if (first) readSince = Clock::now();
    return Received::Bytes;
}

void Connection::Answer(int status, std::string_view body, const char* type, bool keepAlive, std::string_view fields) {
    const bool close = (status >= 400 && status != 503) || !keepAlive;
    output += fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", status, Reason(status), body.size());
    if (type) output += fmt::format("Content-Type: {}\r\n", type);
    output += fields;
    if (close) output += "Connection: close\r\n";
    output += "\r\n";
    output += body;
    if (close) phase = Phase::Closing;
    kept = true;
}

Connection::Flushed Connection::Flush() {
    const bool waited = !output.empty();
    while (!output.empty()) {
        const ssize_t sent = ::send(socket, output.data(), output.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (sent <= 0) return Flushed::Failed;
        output.erase(0, size_t(sent));
        sentSinceLook += size_t(sent);
    }
    if (!waited || !output.empty()) return Flushed::Waiting;
    readSince = Clock::now();
    return Flushed::Emptied;
}

void Connection::ShutWhenWritten(Clock::time_point now) {
    if (!output.empty() || phase != Phase::Closing) return;
    ::shutdown(socket, SHUT_WR);
    phase = Phase::Lingering;
    lingerUntil = now + lingering;
    input.clear();
    consumed = 0;
}

bool Connection::Finished() const {
    if (phase == Phase::Lingering) return peerDone;
    return peerDone && phase != Phase::Awaiting && output.empty();
}

void Connection::End(bool cut) {
    int unsent = 0;
    const bool reset = cut && (!output.empty() || (ioctl(socket, SIOCOUTQ, &unsent) == 0 && unsent > 0));
    phase = reset ? Phase::Aborted : Phase::Dead;
}

// The socket's queue holds what the player has not acknowledged, and it acknowledges late, with its next request, so
// the newest answer is nearly always there: what counts is whether the queue shrinks between looks. Answers wait
// untaken while it does not, and the wait starts again whenever the player takes some.
void Connection::LookAtQueue(Clock::time_point now) {
    bool took = false;
    if (sentSinceLook > 0 || queued > 0) {
        int inQueue = 0;
        const size_t was = queued + std::exchange(sentSinceLook, 0);
        queued = ioctl(socket, SIOCOUTQ, &inQueue) == 0 ? size_t(std::max(inQueue, 0)) : 0;
        took = queued < was;
    }
    if (Untaken() == 0) {
        untakenSince = {};
    } else if (took || untakenSince == Clock::time_point{}) {
        untakenSince = now;
    }
}

bool Connection::Late(Clock::time_point now, Clock::duration allowed) const {
    if (phase == Phase::Lingering) return now >= lingerUntil;
    if (Untaken() > 0) return now - untakenSince >= allowed;
    return phase != Phase::Awaiting && now - readSince >= allowed;
}

bool Connection::WantsToRead() const {
    if (phase == Phase::Lingering) return !peerDone;
    return phase != Phase::Closing && !peerDone && Unread() < maxWaitingInput && Untaken() < maxUntaken;
}

uint32_t Connection::Events() const {
    return (WantsToRead() ? uint32_t(EPOLLIN) : 0u) | (output.empty() ? 0u : uint32_t(EPOLLOUT));
}

void Connection::Publish() {
    since = Ticks(readSince);
    quiet = reader.Between() && Unread() == 0;
}

}  // namespace server
