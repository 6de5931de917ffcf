#pragma once

#include "contracts/GuildMessages.h"
#include "playerdata/IUserComp.h"

using LocalChatMsg = NetChatMsgRep;
using LocalSysMsg = NetSysMsgRep;

// A line that the player sent to the guild's chat and that no reply has confirmed yet. Its identity goes with every
// copy of it, from this game or the next one started on the save, so that the server stores it once.
struct KeptChatLine {
    std::string id;
    std::string unionId;
    std::string text;
    DateTime written;  // in server time, as far as it was known
    RECORD_FIELDS(id, unionId, text, written)
};

// A daily task collected for the guild that no reply has confirmed yet. The server counts each task once a day, and
// each report once whenever its copies come.
struct KeptTaskReport {
    std::string unionId;
    int task = 0;
    std::string id;
    RECORD_FIELDS(unionId, task, id)
};

// What the device remembers of the guild.
class CompSociaty : public UserComp<CompSociaty> {
public:
    static constexpr std::string_view Key = "CompSociaty";

    std::vector<LocalChatMsg> chatList;
    std::vector<LocalSysMsg> sysList;
    int unionLv = 0;
    DateTime lastQuitTime;  // in server time
    // What waits for the server, through an outage and a restart, until a reply to it has been read.
    std::vector<KeptChatLine> unsentChat;
    std::vector<KeptTaskReport> unsentTasks;
    RECORD_FIELDS(chatList, sysList, unionLv, lastQuitTime, unsentChat, unsentTasks)

    // Keeps the latest lines. All level-up notices but the last are dropped, from the caller's list too.
    void SaveChat(std::vector<GuildMessage>& list);
    // Forgets the guild, and what waited for it.
    void Clear();
    // Each is given its identity here. The oldest line goes when there are too many; a task kept already is kept once.
    const KeptChatLine& KeepChatLine(KeptChatLine line);
    void KeepTaskReport(KeptTaskReport report);
    // A save from before identities keeps lines and reports without one. True when any has been given one now.
    bool IdentifyKept();
    void ForgetChatLine(const std::string& id) {
        std::erase_if(unsentChat, [&](auto& kept) { return kept.id == id; });
    }
    void ForgetTaskReport(const std::string& id) {
        std::erase_if(unsentTasks, [&](auto& kept) { return kept.id == id; });
    }
    // False for a while after leaving a guild.
    bool CheckCanJoin() const;
};
