#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/RequestReader.h"

namespace server {

class Inbox;

using Clock = std::chrono::steady_clock;

// One connection's turn in a pass of its loop: one read of this much, and this many requests, so that a connection
// that sends without pause holds up the loop's other connections, its deadlines and what is handed to it by one turn
// at most. What is left waits for the next pass, which comes at once.
inline constexpr size_t readChunk = 16384;
inline constexpr int requestsPerTurn = 16;
// What a connection's answers may hold that its player has not taken, here and in the socket's queue. Beyond it no
// more of its requests are read.
inline constexpr size_t maxUntaken = 16384;

// What a connection is doing, from its accept to its end; each excludes the others.
enum class Phase {
    Waiting,    // for a place, holding none: nothing it sent is read yet
    Reading,    // its requests are read and answered in turn
    Awaiting,   // a request is at the database, and what follows it waits
    Closing,    // its last answers are being written, and then it is shut
    Lingering,  // written and shut; what still comes is thrown away
    Dead,       // failed, ended or cut: its loop destroys it at the end of its pass
    Aborted,    // the same, cut with answers untaken, so that it ends in a reset
};

// Whether another loop may take a connection's place for a newcomer. Only its own loop makes it busy, while a request
// read from it is being answered, and only another loop's newcomer evicts it, from open; so a request once read is
// answered, and an evicted connection reads none.
enum Place : int { Open, Busy, Evicted };

// What a connection counts against, from its accept until its descriptor is closed: a place (or, once evicted, the
// spare for the evicted), the spare for those that wait for a place, or that for those turned away; before admission
// has counted it and once it has left, nothing.
enum class Standing { None, Placed, Waiting, TurnedAway };

// One player's connection: its socket, the reader of its requests, the bytes that wait either way, and the clocks of
// its deadlines. The event loop that serves it owns it and alone changes it, but for what admission reads and keeps
// under its own lock. It is destroyed at one point only, at the end of its loop's pass: whatever fails or cuts it
// marks it dead, and from then on nothing more is done with it.
struct Connection {
    Connection(int socket, uint64_t id, Inbox& inbox, std::string address, RequestReader::Limits limits);

    // What one read brought: nothing to read, bytes to serve, or a failed socket. The end of what the player sends,
    // and whatever comes once the connection lingers, bring nothing.
    enum class Received { Nothing, Bytes, Failed };
    Received Receive();

    // What a newcomer sent before its accept, which is most often its whole first request. False when it has gone.
    bool FirstRead();

    // Adds an answer. After a refusal nothing more is read: the rest of the bytes could be a request hidden in an
    // unread body. A player asked to come back later was read whole, and may go on.
    void Answer(int status, std::string_view body, const char* type, bool keepAlive, std::string_view fields = "");

    // Writes what the socket takes. `Emptied` when answers waited and have all gone.
    enum class Flushed { Failed, Emptied, Waiting };
    Flushed Flush();

    // Once its last answers are written, shuts the connection and lets it linger a while, so that they are not lost
    // to a reset.
    void ShutWhenWritten(Clock::time_point now);

    // Whether it is over: the player sends nothing more, and nothing is left to answer.
    bool Finished() const;

    // Marks it dead; a cut one whose answers the player has not all taken ends in a reset.
    void End(bool cut);

    // How much of what was sent the player has yet to take, and since when it has taken none of it.
    void LookAtQueue(Clock::time_point now);

    // Whether it is late: a request not whole in time, idle as long, answers untaken as long, or lingered its while.
    bool Late(Clock::time_point now, Clock::duration allowed) const;

    bool WantsToRead() const;
    // The events that its loop is to watch for it.
    uint32_t Events() const;
    // Tells admission, through the atomics below, how long it has waited and whether it is part of the way through a
    // request.
    void Publish();

    bool Dead() const { return phase >= Phase::Dead; }
    bool Closing() const { return phase == Phase::Closing || phase == Phase::Lingering; }
    size_t Untaken() const { return output.size() + queued; }
    size_t Unread() const { return input.size() - consumed; }

    const int socket;
    const uint64_t id;
    Inbox& inbox;  // of the loop that serves it
    const std::string address, key;
    RequestReader reader;
    std::string input, output;
    size_t consumed = 0;  // of the input, by the reader; the input is compacted once a read
    Phase phase = Phase::Reading;
    std::string jobKey;        // whose turn at the database its request waits for
    bool keepAlive = true;     // of the request at the database
    bool peerDone = false;     // the player will send nothing more
    bool pending = false;      // more was read than its turn served; it goes on in the next pass
    bool kept = false;         // answered once: from then on a request's time starts at its first byte
    size_t sentSinceLook = 0;  // bytes written to the socket since its queue was last looked at
    size_t queued = 0;         // bytes in the socket's queue when last looked at
    uint32_t events = 0;       // that its loop watches for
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
    Standing standing = Standing::None;  // guarded by the registry's lock
};

inline int64_t Ticks(Clock::time_point at) { return at.time_since_epoch().count(); }

}  // namespace server
