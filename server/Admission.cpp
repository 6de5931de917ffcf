#include "server/Admission.h"

#include <algorithm>
#include <tuple>

#include "server/Inbox.h"

namespace server {

namespace {

// Out of the descriptors kept spare beside the places, the most connections at once that wait for a place while every
// place is taken (a few more of them once they have sent something), that have been evicted and are not closed yet,
// and that are turned away with an answer they can read. With the newcomers that the loops have accepted and not yet
// placed, one each, they stay within it.
constexpr int waitingMost = 12, sendersOverMost = 4, evictedMost = 8, turnedAwayMost = 4;
// A newcomer that waits for a place in silence may give its wait to a later one once it has waited this long: the
// later one's request may be on its way, and a player's follows its connection within a moment.
constexpr auto silentMoment = std::chrono::milliseconds(50);
// A newcomer's request is often still on its way when it is given its place: it keeps it for this moment.
constexpr auto settling = std::chrono::milliseconds(100);

}  // namespace

Admission::Admission(const Limits& limits) : perAddress(limits.connectionsPerAddress), proxy(limits.proxy) {}

Let Admission::Admit(Connection& connection) {
    Eviction eviction;
    const Let let = Register(connection, eviction);
    HandEvicted(eviction);
    return let;
}

Let Admission::Register(Connection& connection, Eviction& eviction) {
    const std::lock_guard lock(mutex);
    Connection* evicted = nullptr;
    const auto there = byKey.find(connection.key);
    if (there != byKey.end() && int(there->second.size()) >= perAddress && connection.address != proxy) {
        if (turnedAway >= turnedAwayMost) return Let::Closed;
        ++turnedAway;
        connection.standing = Standing::TurnedAway;
        return Let::TurnedAway;
    }
    if (held >= places && connection.Unread() > 0 && evictedOpen < evictedMost) {
        evicted = ChooseEvicted(connection.inbox);
        if (evicted) {
            --held;
            ++evictedOpen;
        }
    }
    Let let = Let::Placed;
    if (evicted) {
        Place(connection);
    } else if (held >= places || !waitingInTurn.empty()) {
        if (connection.Unread() > 0 ? waitingForPlace >= waitingMost + sendersOverMost
                                    : waitingForPlace >= waitingMost) {
            // Its request may be on its way: it waits in the place of the one that has waited longest in silence, if
            // that one has had its moment.
            evicted = ChooseDisplaced();
            if (!evicted) return Let::Full;
        }
        ++waitingForPlace;
        waitingInTurn.push_back(&connection);
        connection.standing = Standing::Waiting;
        let = Let::Waiting;
    } else {
        Place(connection);
    }
    byKey[connection.key].push_back(&connection);
    connection.since = Ticks(connection.readSince);
    if (evicted) eviction = {&evicted->inbox, evicted->id};
    return let;
}

bool Admission::TakePlace(Connection& connection) {
    Eviction eviction;
    {
        const std::lock_guard lock(mutex);
        Connection* evicted = nullptr;
        // Unless a place that came free was given to it meanwhile.
        if (connection.standing == Standing::Waiting) {
            if (held >= places) {
                if (connection.Unread() == 0 || evictedOpen >= evictedMost) return false;
                evicted = ChooseEvicted(connection.inbox);
                if (!evicted) return false;
                --held;
                ++evictedOpen;
            }
            std::erase(waitingInTurn, &connection);
            --waitingForPlace;
            Place(connection);
            if (evicted) eviction = {&evicted->inbox, evicted->id};
        }
    }
    HandEvicted(eviction);
    return true;
}

// Of those that wait for a place, the one that has waited longest without sending anything, once it has waited a
// moment; it then counts as evicted until its loop closes it.
Connection* Admission::ChooseDisplaced() {
    if (evictedOpen >= evictedMost) return nullptr;
    const int64_t moment = Ticks(Clock::now() - silentMoment);
    const auto found = std::ranges::find_if(
        waitingInTurn, [&](const Connection* other) { return other->quiet.load() && other->since.load() <= moment; });
    if (found == waitingInTurn.end()) return nullptr;
    Connection& displaced = **found;
    waitingInTurn.erase(found);
    --waitingForPlace;
    ++evictedOpen;
    displaced.standing = Standing::Placed;
    displaced.place = Evicted;
    return &displaced;
}

void Admission::HandEvicted(const Eviction& eviction) {
    if (eviction.inbox) eviction.inbox->Evicted(eviction.id);
}

void Admission::Place(Connection& connection) {
    ++held;
    connection.standing = Standing::Placed;
    connection.placedAt = Ticks(Clock::now());
}

void Admission::PlaceNextInTurn() {
    if (held >= places || waitingInTurn.empty()) return;
    Connection& next = *waitingInTurn.front();
    waitingInTurn.pop_front();
    --waitingForPlace;
    Place(next);
    next.inbox.Promoted(next.id);
}

// Of the address that holds the most places, one that has sent nothing of a request goes before one that is part of
// the way through one, then one of the taking loop, which closes it at once, then the one that has waited longest for
// its player.
Connection* Admission::ChooseEvicted(const Inbox& taking) {
    const auto holding = [](const Connection* other) {
        return other->standing == Standing::Placed && other->place != Evicted;
    };
    const int64_t settled = Ticks(Clock::now() - settling);
    int64_t most = 0;
    for (const auto& [key, theirs] : byKey) most = std::max(most, int64_t(std::ranges::count_if(theirs, holding)));
    for (int attempt = 0; attempt < 4; ++attempt) {
        Connection* chosen = nullptr;
        std::tuple<bool, bool, int64_t> best{};
        for (const auto& [key, theirs] : byKey) {
            if (int64_t(std::ranges::count_if(theirs, holding)) != most) continue;
            for (Connection* other : theirs) {
                if (!holding(other) || other->place != Open || other->placedAt > settled) continue;
                const auto rank = std::tuple(!other->quiet.load(), &other->inbox != &taking, other->since.load());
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

void Admission::Leave(Connection& connection) {
    const std::lock_guard lock(mutex);
    const Standing standing = std::exchange(connection.standing, Standing::None);
    if (standing == Standing::None) return;
    if (standing == Standing::TurnedAway) {
        --turnedAway;
        return;
    }
    if (standing == Standing::Waiting) {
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

}  // namespace server
