#pragma once

#include <string>
#include <vector>

#include "contracts/GuildMessages.h"
#include "contracts/Protocol.h"

// What the guild's requests and replies carry. Ids are texts, and times are texts of seconds since 1970.

// Text that a player typed. It travels to the server percent-encoded, and is plain on both sides.
struct TypedText : std::string {
    TypedText() = default;
    TypedText(std::string text) : std::string(std::move(text)) {}
    TypedText(const char* text) : std::string(text) {}

    void WriteJson(engine::JsonWriter& writer) const { writer.String(EncodeParam(*this)); }
    void ReadJson(const engine::JsonValue& json) { assign(DecodeParam(json.AsString())); }
};

// How long typed texts may be, in characters as they are drawn (engine::CharacterCount).
struct GuildTextLimit {
    static constexpr int NameMin = 4;
    static constexpr int Name = 20;
    // A player's name, by GuildText::NameWidth: as wide as the lists that show it beside others have room for.
    static constexpr int PlayerName = 16;
    static constexpr int Desc = 120;
    static constexpr int Chat = 120;
    // Lines of a description: as many as the guild's summary holds, whatever their length, without spilling out.
    static constexpr int DescLines = 4;
};

// A request record as the `extra` of its request. A raw "&" would begin another pair, so it becomes a JSON escape.
template <class Param>
std::string ToExtra(const Param& param) {
    std::string json = engine::ToJson(param);
    for (size_t at = 0; (at = json.find('&', at)) != json.npos;) json.replace(at, 1, "\\u0026");
    return json;
}

struct GetUnionListParam {
    int stage = 0;
    RECORD_FIELDS(stage)
};

struct FindUnionParam {
    std::string unionId, id;
    RECORD_FIELDS(unionId, id)
};

struct JoinUnionParam {
    std::string unionId, id;
    int stage = 0;
    RECORD_FIELDS(unionId, id, stage)
};

struct QuitUnionParam {
    std::string unionId, uid;
    RECORD_FIELDS(unionId, uid)
};

struct GetUnioMsgParam {
    std::string unionId, uid;
    int msgId = 0;
    RECORD_FIELDS(unionId, uid, msgId)
};

// A line's identity is made by the game, which sends it again with the line until a reply is read; the server stores
// the line once per identity. An older game sends none, and an older server reads past it.
struct SendChatMsgParam {
    std::string unionId;
    TypedText msg;
    std::string uid;
    int msgId = 0;
    std::string lineId{};
    RECORD_FIELDS(unionId, msg, uid, msgId, lineId)
};

struct CreateUnionParam {
    TypedText name, desc;
    int icon = 0, stage = 0, kick = 0;
    std::string presidentId;
    RECORD_FIELDS(name, desc, icon, stage, kick, presidentId)
};

struct KickMemberParam {
    std::string unionId, uid, target;
    RECORD_FIELDS(unionId, uid, target)
};

struct AssignMemberParam {
    std::string unionId, uid, target;
    UnionPosition pos = UnionPosition::None;
    RECORD_FIELDS(unionId, uid, target, pos)
};

struct SetUnionInfoParam {
    TypedText name, desc;
    int icon = 0, stage = 0, kick = 0;
    std::string unionId, id;
    RECORD_FIELDS(name, desc, icon, stage, kick, unionId, id)
};

// A player's profile. Its guild is called `union` on the wire, which C++ keeps for itself.
template <class Name>
struct UserProfile {
    std::string id;
    Name name;
    int icon = 0;
    std::string unionId;
    int stage = 0, pet = 0, suit = 0, artifact = 0, talent = 0;
    RECORD_FIELDS_WITH(, "id, name, icon, union, stage, pet, suit, artifact, talent", id, name, icon, unionId, stage,
                       pet, suit, artifact, talent)
};
using SetUserInfoParam = UserProfile<TypedText>;

struct ResetNetUserParam {
    std::string uid, unionId;
    RECORD_FIELDS(uid, unionId)
};

// `unionId` is empty when a player asks for their own record.
using GetUserInfoParam = ResetNetUserParam;

// A report's identity, like a chat line's, makes the server count it once on whatever day its copies come.
struct FinishTaskParam {
    static constexpr int CheckIn = -1;

    std::string unionId, id;
    int task = CheckIn;
    std::string reportId{};
    RECORD_FIELDS(unionId, id, task, reportId)
};

struct UnionLevelUpParam {
    std::string unionId;
    int lv = 0;
    RECORD_FIELDS(unionId, lv)
};

struct GMAddUnionExpParam {
    std::string id;  // the guild's
    int exp = 0;
    RECORD_FIELDS(id, exp)
};

struct NetGameUnionRep {
    std::string name, desc;
    int icon = 0;
    int stage = 0;  // the best stage a player needs to join
    int kick = 0;   // days of absence after which a member is removed; 0 for never
    std::string presidentId, id;
    int exp = 0, online = 0, size = 0;
    UnionPosition pos = UnionPosition::None;  // the asker's
    RECORD_FIELDS(name, desc, icon, stage, kick, presidentId, id, exp, online, size, pos)
};

struct NetBaseUnionRep {
    std::string name;
    int icon = 0, stage = 0;
    std::string id;
    int size = 0, exp = 0;
    RECORD_FIELDS(name, icon, stage, id, size, exp)
};

struct NetBaseMemberRep {
    std::string id, name;
    int icon = 0, stage = 0, online = 0;
    std::string time, active;  // when the member joined, and was last seen
    UnionPosition pos = UnionPosition::None;
    RECORD_FIELDS(id, name, icon, stage, online, time, active, pos)
};

struct NetUserInfoRep : UserProfile<std::string> {
    ChatMsgType status = ChatMsgType::None;  // a notice that the player has not read yet
    std::string statusT;
    RECORD_FIELDS_AND_BASE(UserProfile, status, statusT)
};

struct NetUnionMsgRep {
    std::vector<NetChatMsgRep> chatMsg;
    std::vector<NetSysMsgRep> sysMsg;
    RECORD_FIELDS(chatMsg, sysMsg)
};
