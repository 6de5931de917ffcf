#pragma once

#include <string>
#include <variant>

#include "engine/base/NamedEnum.h"
#include "engine/base/Record.h"

// The lines of the guild chat. The server sends them and the save keeps them in the same form.

NAMED_ENUM(UnionPosition, None, Normal, Elite = 6, Vice_president = 9, President = 12);

NAMED_ENUM(ChatMsgType, None, Chat, MemberIn, MemberOutSelf, MemberOutSys, MemberOutAdm, PositionUp, PositionDown,
           UnionLvUp, UnionOffSys, UnionOffAdm);

struct NetChatMsgRep {
    std::string id{};
    std::string msg{};
    std::string uid{};
    std::string name{};
    int icon = 0;
    UnionPosition pos = UnionPosition::None;
    std::string time{};
    RECORD_FIELDS(id, msg, uid, name, icon, pos, time)
};

struct NetSysMsgRep {
    ChatMsgType type = ChatMsgType::None;
    std::string id{};
    std::string name{};
    std::string time{};
    std::string uid{};
    UnionPosition pos = UnionPosition::None;
    RECORD_FIELDS(type, id, name, time, uid, pos)
};

using GuildMessage = std::variant<NetChatMsgRep, NetSysMsgRep>;
