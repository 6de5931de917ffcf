#include <algorithm>

#include "server/GuildMember.h"
#include "server/Guilds.h"

// The sweep for members absent past their guild's limit: in steps from the front of the deadline's index, and a
// guild of its own before a request reads it.
namespace server::guilds {

namespace {

using enum UnionPosition;

// What becomes of one member absent past their guild's limit, whom nobody has seen since `seenSince`.
void SweepIdle(const Call& call, const std::string& player, int64_t seenSince) {
    const Member member = *FindMember(call, player);
    if (member.pos != President) {
        Remove(call, member, ChatMsgType::MemberOutSys);
    } else if (const auto successor = Successor(call, member, seenSince)) {
        // An absent president loses the chair first, and has as long again to come back; they are not seen for it.
        SetPosition(call, member, Normal);
        SetPosition(call, *successor, President);
        Notify(call, member, ChatMsgType::PositionDown);
        call.db.Run(R"(
            UPDATE members SET deadline = ?1 + (SELECT nullif(kick, 0) * 86400 FROM guilds WHERE id = guild)
            WHERE player = ?2)",
                    call.now, player);
    } else {
        // Nobody else has been seen either: the president waits off the sweep's list until somebody is.
        call.db.Run("UPDATE members SET deadline = NULL WHERE player = ?", player);
    }
}

}  // namespace

bool AnyIdle(const Call& call) {
    return call.db.First<int>("SELECT 1 FROM members WHERE deadline < ? LIMIT 1", call.now).has_value();
}

void SweepGuildOf(const Call& call, const std::string& player) {
    if (!AnyIdle(call)) return;
    if (const auto guild = call.db.First<std::string>("SELECT guild FROM members WHERE player = ?", player)) {
        SweepGuild(call, *guild);
    }
}

// Its own index gives the guild's members, a few dozen at most.
void SweepGuild(const Call& call, const std::string& guild) {
    if (!call.stamps || !AnyIdle(call)) return;
    const auto idle = call.db.Rows<std::tuple<std::string, int64_t>>(R"(
        SELECT player, ?2 - kick * 86400 FROM members INDEXED BY membersByGuild JOIN guilds ON id = guild
        WHERE guild = ?1 AND deadline < ?2 ORDER BY deadline, player)",
                                                                     guild, call.now);
    for (const auto& [player, seenSince] : idle) SweepIdle(call, player, seenSince);
    if (!idle.empty() && call.swept) call.swept->push_back(guild);
}

bool RemoveIdleMembers(const Call& call, int most, std::chrono::steady_clock::time_point until) {
    // A few at a time from the front of the deadline's index, so that a step costs what it removes. Whoever is swept
    // leaves the front: they are gone, or their deadline moved on or off the index.
    constexpr int readAtOnce = 8;
    for (int done = 0; done < most;) {
        const auto idle = call.db.Rows<std::tuple<std::string, int64_t>>(R"(
            SELECT player, ?1 - (SELECT kick * 86400 FROM guilds WHERE id = guild) FROM members WHERE deadline < ?1
            ORDER BY deadline, player LIMIT ?2)",
                                                                         call.now, std::min(readAtOnce, most - done));
        if (idle.empty()) return false;
        for (const auto& [player, seenSince] : idle) {
            if (done > 0 && std::chrono::steady_clock::now() >= until) return true;
            SweepIdle(call, player, seenSince);
            ++done;
        }
    }
    return AnyIdle(call);
}

}  // namespace server::guilds
