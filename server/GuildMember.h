#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "contracts/GuildRecords.h"
#include "server/Call.h"

// What the rooms of the guilds share: a member as it is kept, and what each room does to one. Each function runs
// inside the request's transaction.
namespace server::guilds {

struct Member {
    std::string guild, player;
    UnionPosition pos = UnionPosition::None;
    int64_t lastSpoke = 0;
    int delivered = 0;  // the newest message sent to this member
    RECORD_FIELDS(guild, player, pos, lastSpoke, delivered)
};

// A client's idea of the time is whole seconds, and late by the time its request took.
inline constexpr int clockSlackSeconds = 2;

// Membership and ranks.
std::optional<Member> FindMember(const Call& call, const std::string& player);
Member RequireMember(const Call& call, const std::string& guild, const std::string& player, NetErrorCode otherwise);
// The member who sent the request, who now counts as seen.
Member Actor(const Call& call, const std::string& guild, const std::string& player);
NetGameUnionRep Describe(const Call& call, const std::string& guild, const std::string& asker = {});
// Leaves a notice on the player's own record until they have read it.
void Notify(const Call& call, const Member& member, ChatMsgType status);
void SetPosition(const Call& call, Member member, UnionPosition pos);
// The highest in rank, then the most active, of the other members seen since a given time.
std::optional<Member> Successor(const Call& call, const Member& president, int64_t seenSince = 0);
// A guild always has a president, and ends with its last member.
void Remove(const Call& call, const Member& member, ChatMsgType how);

// The chat.
void CreateChatTables(Database& db);
// Adds a line or a notice about a member to the guild's chat. Level notices stay for good, so that each comes once.
void Post(const Call& call, const Member& member, ChatMsgType type, const std::string& text = {});
// Refuses the identity of a chat line or a task report that no game makes.
void RequireIdentity(std::string_view id);

// Task reports.
void CreateReportTables(Database& db);

// The sweep for absent members.
// Whether anybody at all is absent past their guild's limit: one step of an index.
bool AnyIdle(const Call& call);
// The guild that the player is in, swept.
void SweepGuildOf(const Call& call, const std::string& player);

}  // namespace server::guilds
