#pragma once

#include <string>
#include <vector>

#include "contracts/GuildMessages.h"
#include "core/DateTime.h"

using UnionChatMsg = NetChatMsgRep;
using UnionSysMsg = NetSysMsgRep;

// A line of the guild's chat: something a member said, or a notice.
class UnionMsg {
public:
    explicit UnionMsg(GuildMessage data);

    int Id() const { return _id; }
    DateTime Time() const { return _time; }
    ChatMsgType Type() const { return Notice() ? Notice()->type : ChatMsgType::Chat; }

    // Exactly one of the two is not null.
    const UnionChatMsg* Chat() const { return std::get_if<UnionChatMsg>(&_data); }
    const UnionSysMsg* Notice() const { return std::get_if<UnionSysMsg>(&_data); }
    const GuildMessage& BaseData() const { return _data; }

    // What was said, or the notice in the player's language. It holds text that players typed: show it literally.
    std::string ToString() const;

private:
    GuildMessage _data;
    DateTime _time;
    int _id = 0;
};

// The guild's chat, oldest line first. It starts with the lines that the save has kept.
class ChatMgr {
public:
    ChatMgr() { InitLocalChat(); }

    // A line that is there already is ignored.
    void InsertChatMsg(const NetChatMsgRep& line) { Insert(line); }
    void InsertSysMsg(const NetSysMsgRep& notice) { Insert(notice); }
    const std::vector<UnionMsg>& GetMsgs() const { return _msgs; }
    int MaxMsgId() const { return maxMsgId; }

    void SaveChat() const;

private:
    void InitLocalChat();
    void Insert(GuildMessage message);

    std::vector<UnionMsg> _msgs;
    int maxMsgId = 0;
};

// The title that goes with a rank, in the player's language.
std::string UnionJobString(UnionPosition position);

// A player's name as the others read it. A name of which nothing would show, kept from before names had rules, reads
// as the name of a player who has none.
std::string ShownName(std::string_view name);
