/*
 * Passes work from other threads to one event loop. Items go into lists under a mutex, and an
 * eventfd then wakes the loop. Drain goes before Take: the other way round, an item handed over in
 * between would lose its wake.
 */
#include "server/Inbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <stdexcept>

namespace server {

Inbox::Inbox() : wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    if (wake < 0) throw std::runtime_error("cannot start the server's event loops");
}

Inbox::~Inbox() {
    // Connections that were never taken still have open sockets.
    for (auto& connection : handed.arriving) ::close(connection->socket);
    ::close(wake);
}

void Inbox::Arrive(std::unique_ptr<Connection> connection) {
    {
        const std::lock_guard lock(mutex);
        handed.arriving.push_back(std::move(connection));
    }
    Wake();
}

void Inbox::Answered(uint64_t connection, std::string reply) {
    {
        const std::lock_guard lock(mutex);
        handed.answered.emplace_back(connection, std::move(reply));
    }
    Wake();
}

void Inbox::Evicted(uint64_t connection) {
    {
        const std::lock_guard lock(mutex);
        handed.evicted.push_back(connection);
    }
    Wake();
}

void Inbox::Promoted(uint64_t connection) {
    {
        const std::lock_guard lock(mutex);
        handed.promoted.push_back(connection);
    }
    Wake();
}

Inbox::Handed Inbox::Take() {
    const std::lock_guard lock(mutex);
    return std::exchange(handed, {});
}

void Inbox::Drain() const {
    uint64_t count;
    // One read clears any number of wakes; with none pending it fails at once, without blocking.
    [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof(count));
}

void Inbox::Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof(one));
}

}  // namespace server
