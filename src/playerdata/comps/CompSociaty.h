#pragma once

#include "contracts/GuildMessages.h"
#include "playerdata/IUserComp.h"

using LocalChatMsg = NetChatMsgRep;
using LocalSysMsg = NetSysMsgRep;

// What the device remembers of the guild.
class CompSociaty : public UserComp<CompSociaty> {
public:
    static constexpr std::string_view Key = "CompSociaty";

    std::vector<LocalChatMsg> chatList;
    std::vector<LocalSysMsg> sysList;
    int unionLv = 0;
    DateTime lastQuitTime;  // in server time
    RECORD_FIELDS(chatList, sysList, unionLv, lastQuitTime)

    // Keeps the latest lines. All level-up notices but the last are dropped, from the caller's list too.
    void SaveChat(std::vector<GuildMessage>& list);
    void Clear();
    // False for a while after leaving a guild.
    bool CheckCanJoin() const;
};
