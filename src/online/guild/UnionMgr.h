#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/Singleton.h"
#include "online/guild/ClientUserInfo.h"
#include "online/guild/GameUnion.h"
#include "online/net/NetMgr.h"
#include "playerdata/comps/CompSociaty.h"

// ReqUserInfo and ReqUnionInfo are the two steps of signing in. InUnionOutGP: the save names a guild, but the player is
// signed out of the game services, whose account is their identity on the server.
NAMED_ENUM(UnionState, None, NoUnion, ReqUserInfo, ReqUnionInfo, InUnionOutGP, InUnion);

// The player's side of the guild: it sends the requests, applies the replies and announces them as NetEvents.
class UnionMgr : public BSingleton<UnionMgr> {
public:
    // Null without a guild.
    GameUnion* Union() const { return current.get(); }
    UnionState State() const { return state; }
    const std::string& UUID() const { return uuid; }
    bool HasUnion() const;
    bool LoginGP() const;
    int GetUnionExp() const { return current ? current->Exp() : 0; }
    // A kick or an appointment has put a notice in the chat.
    bool NeedRefreshChat() const { return needRefreshChat; }
    // The player's lines to the current guild that no reply has confirmed yet, oldest first.
    std::vector<KeptChatLine> KeptChat() const;
    // The ids of the guild's lines that the server has from those still waiting, when their replies were slow. The
    // chat shows each such line once, as waiting, until its own reply comes.
    std::set<int> KeptChatCopies() const;

    // Signing in and out.
    void OnUserLogin();
    void OnGpLogin();
    void OnGpLogout();
    // Takes up a sign-in that the server's absence cut short.
    void OnServerBack();
    // Drops the record that another save left on the server, then signs in.
    void ResetNetUserInfo(const std::string& uid, const std::string& unionId);
    void Clear();
    // Polls.
    void Update(DateTime now);

    // Looking around. An empty `unionId` means the player's own guild.
    void GetUnionList();
    void FindUnion(const std::string& unionId);
    void GetSelfUnion();
    void GetUnionMembers(const std::string& unionId = {});
    void GetUserInfo(const std::string& id, const std::string& unionId);

    // Coming and going.
    void CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick);
    void JoinUnion(const std::string& unionId);
    void QuitUnion();
    // Forgets the guild.
    void OnUnionDestory();

    // Inside a guild; without one these do nothing.
    void ChangeUnionInfo(int icon, const std::string& name, const std::string& desc, int stage, int kick);
    void KickMember(const std::string& userId);
    void AssignMember(const std::string& userId, UnionPosition position);
    void GetChatList();
    // The line waits in the save until a reply to it has been read, and goes once the server is back.
    void SentChatMsg(const std::string& msg);
    // Kept like a chat line. With a guild in the save, before signing in too.
    void FinishDailyTask(int taskId);
    void AddUnionExp(int exp);

    // With `empty`, the saved guild is forgotten first.
    void UploadUserInfo(bool empty);
    void ReadSelfMsg();

private:
    enum class Wait { No, Yes };
    struct PollTimes {
        DateTime chat, guild, members, profile;
    };

    template <class Param, class Handler>
    void Ask(NetMsgType kind, const Param& request, Wait wait, Handler onReply, NetEnded ended = {});
    bool CheckCanJoin() const;

    void OnUnionInit(const NetResponseData& reply);
    void OnUserInfoBack(const NetUserInfoRep& self);
    void OnSynUserInfoBack(const NetUserInfoRep& self);
    void OnUnionListBack(const NetResponseData& reply);
    void OnUnionMembersBack(const NetResponseData& reply, bool own);
    void OnQuitUnionBack();
    void OnChangeUnionInfoBack(const SetUnionInfoParam& charter);
    void OnKickMemberBack(const std::string& userId);
    void OnAssginMemberBack(const std::string& userId, UnionPosition position);
    void OnFinishTaskBack(const NetResponseData& reply);
    void OnUnionLvChange(int lv);
    void UnionLvBack(const NetResponseData& reply);
    void OnChatListBack(const NetResponseData& reply);
    void OnSendChatMsgBack(const NetResponseData& reply);
    void TakeChat(const NetResponseData& reply);
    void CheckDataRefresh(const std::vector<NetSysMsgRep>& notices);

    // What waits in the save goes, one chat line at a time, as the server's cool-down allows.
    void SendKept();
    void SendKeptChat();
    void SayKept(const KeptChatLine& line);
    bool OnKeptLineEnded(const std::string& id, const NetResponseData* reply);
    void SendKeptTasks();

    std::unique_ptr<GameUnion> current;
    UnionState state = UnionState::NoUnion;
    std::string uuid;
    std::optional<ClientUserInfo> SelfInfo;
    bool needRefreshChat = false;
    PollTimes lastAsked;
    // Counts the guilds lost and the logouts. A reply to a request from before the last one is out of date.
    int era = 0;
    bool chatOnTheWay = false;
    DateTime nextKeptChat, nextKeptTasks;  // in server time
    std::set<std::string> tasksOnTheWay;   // by the reports' identities
};
