#pragma once

#include <chrono>

#include "contracts/GuildRecords.h"
#include "server/Call.h"

// Guilds, their ranks and their chat. A request that names an acting player authenticates them first.
namespace server::guilds {

// Older files are brought up to date. `maxMembers` is the most that a guild may hold.
void CreateTables(Database& db, int maxMembers);

// Finding one, and the player's own record with the guild they are in.
NetUserInfoRep LookUp(const Call& call, const GetUserInfoParam& query);
NetUserInfoRep Store(const Call& call, const SetUserInfoParam& profile);
std::vector<NetBaseUnionRep> Suggest(const Call& call, const GetUnionListParam& query);
NetGameUnionRep Search(const Call& call, const FindUnionParam& query);
std::vector<NetBaseMemberRep> Members(const Call& call, const std::string& guild);

// Coming and going.
NetGameUnionRep Create(const Call& call, const CreateUnionParam& request);
NetGameUnionRep Join(const Call& call, const JoinUnionParam& request);
void Quit(const Call& call, const QuitUnionParam& request);
void ForgetPlayer(const Call& call, const ResetNetUserParam& request);

// Members absent past their guild's limit lose their place, or a president the chair, the longest gone first: at most
// `most` of them, and no more once `until` has passed. True while some are left for the next step. A guild that a
// request reads is swept first, so that nobody sees a member who should be gone before the steps reach them.
bool RemoveIdleMembers(const Call& call, int most, std::chrono::steady_clock::time_point until);
void SweepGuild(const Call& call, const std::string& guild);

// Running one.
void Kick(const Call& call, const KickMemberParam& request);
void Assign(const Call& call, const AssignMemberParam& request);
void Edit(const Call& call, const SetUnionInfoParam& request);

// Growing one.
NetGameUnionRep FinishTask(const Call& call, const FinishTaskParam& request);
NetSysMsgRep AnnounceLevel(const Call& call, const UnionLevelUpParam& request);
NetGameUnionRep GiftExperience(const Call& call, const GMAddUnionExpParam& request);

// Talking.
NetUnionMsgRep Listen(const Call& call, const GetUnioMsgParam& request);
NetUnionMsgRep Say(const Call& call, const SendChatMsgParam& request);

}  // namespace server::guilds
