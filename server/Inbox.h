#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "server/Connection.h"

namespace server {

// What other threads hand to one event loop, and the descriptor that wakes it for them: connections that another
// loop accepted for it, the database's answers, and what admission decided of its connections, each named by id, as
// its loop may have destroyed one meanwhile.
class Inbox {
public:
    // Throws std::runtime_error when the system gives no descriptor to wake the loop with.
    Inbox();
    ~Inbox();
    Inbox(const Inbox&) = delete;

    int Descriptor() const { return wake; }

    void Arrive(std::unique_ptr<Connection> connection);
    void Answered(uint64_t connection, std::string reply);
    void Evicted(uint64_t connection);   // a newcomer has taken its place
    void Promoted(uint64_t connection);  // it waited, and now has a place that came free

    struct Handed {
        std::vector<std::unique_ptr<Connection>> arriving;
        std::vector<std::pair<uint64_t, std::string>> answered;
        std::vector<uint64_t> evicted, promoted;
    };
    // All that was handed since the last time.
    Handed Take();
    // Clears the wake, once it has woken the loop.
    void Drain() const;
    void Wake() const;

private:
    int wake = -1;
    std::mutex mutex;
    Handed handed;
};

}  // namespace server
