#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "server/Connection.h"

namespace server {

class Admission;
enum class Let;

// How often each loop looks at its deadlines, and how long it stops watching a listener that gives it no descriptor.
inline constexpr auto watchEvery = std::chrono::milliseconds(100);
// What each loop's epoll tells apart: the listener, its inbox's wake, and its connections by their ids, from 2 on.
inline constexpr uint64_t listenTag = 0, wakeTag = 1;

// The listening socket that every loop watches, and what they share to deal its newcomers out in turn.
struct Listener {
    int socket = -1;
    RequestReader::Limits readerLimits;
    std::vector<Inbox*> inboxes;  // of every loop
    std::atomic<uint64_t> nextId = 2;
    std::atomic<size_t> nextLoop = 0;
};

// One loop's side of the listener: it accepts, reads what each newcomer has sent already, asks admission whether it
// comes in, and hands it to the next loop in turn; its own it gives to `adopt` at once. At a full server one that
// cannot be let in yet is held at the door for a moment while the loop reads the listener no more.
class Door {
public:
    using Adopt = std::function<void(std::unique_ptr<Connection>)>;
    Door(Listener& listener, Admission& admission, int epoll, Inbox& own, Adopt adopt);
    ~Door();
    Door(const Door&) = delete;

    // Watches the listener.
    void Listen();

    // Takes every waiting connection, with what it has sent already. One address beyond its share is told to come back
    // later. When the system gives no descriptor the listener stays readable, so this loop stops watching it for a
    // moment instead of trying again at once; the newcomers wait in the system's queue meanwhile.
    void Accept();

    // Once the listener's pause is over, lets in the one at the door, with what it has sent since, or closes it once
    // it has waited its time, and watches the listener again.
    void Reopen(Clock::time_point now);

    // The loop's wait for events, in milliseconds, cut to the end of the listener's pause.
    int Wait(int milliseconds) const;

private:
    void Knock();
    void PauseListening(Clock::duration pause);
    void Hand(std::unique_ptr<Connection> connection, Let let);

    Listener& listener;
    Admission& admission;
    const int epoll;
    Inbox& own;
    const Adopt adopt;
    bool listening = false;
    Clock::time_point listenAgain{};
    std::unique_ptr<Connection> atDoor;  // accepted, and not yet let in
    Clock::time_point atDoorSince{};
};

}  // namespace server
