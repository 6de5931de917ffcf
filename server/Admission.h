#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/Connection.h"
#include "server/Settings.h"

namespace server {

// How long a newcomer may wait for a place while sending nothing, and four times as long once it has sent something
// and no place could be taken for it: every one was being answered, or as many as may be were being closed.
inline constexpr auto waitForPlace = std::chrono::milliseconds(250);

// What becomes of a newcomer: let in to a place, to wait for one, or to be turned away with an answer it can read;
// closed at once, as one too many of an address beyond its share; or kept at the door, as every place is taken and as
// many wait as may.
enum class Let { Placed, Waiting, TurnedAway, Closed, Full };

// Who holds the places, by address, under one lock that every loop takes: it counts each connection from its accept
// until its descriptor is closed, lets newcomers in, has them wait or turns them away, and chooses whose place one
// takes. It hands what it decides of another loop's connection to that loop's inbox, by id, and touches it no more.
//
// What holds: a newcomer that has sent something takes a place at once, from the address that holds the most, unless
// every place is being answered or was given a moment ago; one that sends nothing waits its turn for a place that comes
// free, and displaces nobody. Nobody's answer is lost to another. But a flood from more addresses than there are
// places, each holding one and sending at once, takes the places as fast as they come free and can still crowd out a
// newcomer that is slow to send.
class Admission {
public:
    explicit Admission(const Limits& limits);

    // The connections it holds at once, set before any loop starts.
    void Hold(int count) { places = count; }
    int Places() const { return places; }

    // Counts the newcomer from its accept on. Where its address holds its share already it is turned away with a 503
    // that it can read; when every place is taken it waits, holding none, until it sends something and can take the
    // place of another or one comes free. Closed at once when too many are being turned away, or full when it has
    // sent nothing while as many wait as may.
    Let Admit(Connection& connection);

    // Gives a waiting connection a place: a free one, or, once it has sent something, that of a connection of the
    // address that holds the most. So a newcomer that only holds a socket open displaces nobody, and those that
    // reconnect as soon as they are cut cost nothing but their wait. True also when a place that came free was given
    // to it meanwhile.
    bool TakePlace(Connection& connection);

    // Once its descriptor is closed, and not before, a connection no longer counts; a place that comes free goes to
    // the newcomer that has waited longest.
    void Leave(Connection& connection);

private:
    // A connection whose place a newcomer took, named by its loop and id: once the lock is let go, its own loop may
    // destroy it at any moment, so nothing else may touch it.
    struct Eviction {
        Inbox* inbox = nullptr;
        uint64_t id = 0;
    };

    // The rest is under the lock.
    Let Register(Connection& connection, Eviction& eviction);
    Connection* ChooseEvicted(const Inbox& taking);
    Connection* ChooseDisplaced();
    void Place(Connection& connection);
    void PlaceNextInTurn();
    // Its own loop closes an evicted connection, if it has not closed it already for a reason of its own.
    static void HandEvicted(const Eviction& eviction);

    const int perAddress;
    const std::string proxy;
    int places = 1;
    std::mutex mutex;
    int held = 0;             // places held, by connections not evicted
    int waitingForPlace = 0;  // and the counts of the spares below
    int evictedOpen = 0;
    int turnedAway = 0;
    std::deque<Connection*> waitingInTurn;  // for a place, oldest first
    std::unordered_map<std::string, std::vector<Connection*>> byKey;
};

}  // namespace server
