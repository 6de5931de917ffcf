#pragma once

#include "contracts/GuildMessages.h"
#include "playerdata/IUserComp.h"

using LocalChatMsg = NetChatMsgRep;
using LocalSysMsg = NetSysMsgRep;

// A line that the player sent to the guild's chat and that no reply has confirmed yet.
struct KeptChatLine {
    int serial = 0;  // tells the kept lines apart
    std::string unionId;
    std::string text;
    int after = 0;       // the newest message known as it was first sent: the line, if it arrived, is newer
    DateTime written;    // in server time, as far as it was known
    bool tried = false;  // it may have arrived already, with its reply lost
    RECORD_FIELDS(serial, unionId, text, after, written, tried)
};

// A daily task collected for the guild that no reply has confirmed yet. The server counts each task once a day.
struct KeptTaskReport {
    std::string unionId;
    int task = 0;
    RECORD_FIELDS(unionId, task)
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
    // The oldest line goes when there are too many.
    const KeptChatLine& KeepChatLine(KeptChatLine line);
    void ForgetChatLine(int serial) {
        std::erase_if(unsentChat, [&](auto& kept) { return kept.serial == serial; });
    }
    // A task kept already is kept once.
    void KeepTaskReport(KeptTaskReport report);
    void ForgetTaskReport(int task) {
        std::erase_if(unsentTasks, [&](auto& kept) { return kept.task == task; });
    }
    // False for a while after leaving a guild.
    bool CheckCanJoin() const;
};
