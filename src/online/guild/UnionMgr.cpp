#include "online/guild/UnionMgr.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/GuildText.h"
#include "contracts/NetEvent.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/BLocalization.h"
#include "model/Calculation.h"
#include "online/net/NetMgr.h"
#include "online/services/GPGameCenter.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompSociaty.h"

namespace {

using Reply = const NetResponseData&;

// Seconds of server time between polls.
constexpr double ReqChatInterval = 300;
constexpr double ReqUnionInterval = 600;
constexpr double ReqMembersInterval = 3600;
constexpr double ReqSynUserInfoInterval = 3600;
// The least between two refreshes that notices prompt.
constexpr double promptedInterval = 3;
// A chat line that has waited longer for the server is no longer part of the conversation.
constexpr double staleChatSeconds = 3600;
// What found no reply waits at least this long before it goes again, even with the server's time still known.
constexpr double keptPauseSeconds = 10;

CompBase& Account() { return *PlayerUtil::I().GetComp<CompBase>(); }
CompSociaty& Sociaty() { return *PlayerUtil::I().GetComp<CompSociaty>(); }
double SecondsSince(DateTime time) { return (NetMgr::Time() - time).TotalSeconds(); }
void Announce(std::string_view event, std::any payload = {}) {
    BEventMgr::I().dispatchEvent(event, std::move(payload));
}
void ShowTip(std::string_view key) { UiPort::I().ShowTip(BLocalization::Local(key)); }
void ShowNotice(std::string_view key) {
    UiPort::I().ShowUI(UIId::SociatyTipsPop, UIParam::SociatyTipsParam{.desc = BLocalization::Local(key)});
}

}  // namespace

template <class Param, class Handler>
void UnionMgr::Ask(NetMsgType kind, const Param& request, Wait wait, Handler onReply, NetEnded ended) {
    if (wait == Wait::Yes) NetMgr::I().BeginWait();
    NetMgr::I().ReqUnion(
        kind, request,
        [this, wait, onReply, askedIn = era](Reply reply) {
            if (askedIn == era) engine::Bind<Reply>(this, onReply)(reply);
            if (wait == Wait::Yes) NetMgr::I().EndWait();
        },
        std::move(ended));
}

bool UnionMgr::HasUnion() const { return PlayerUtil::I().HasUser() && !Account().UnionId.empty(); }
bool UnionMgr::LoginGP() const { return GPGameCenter::I().Authenticated(); }

void UnionMgr::OnUserLogin() {
    if (HasUnion() && state <= UnionState::NoUnion) state = UnionState::InUnionOutGP;
}

void UnionMgr::OnGpLogin() {
    if (Account().BindID.empty()) return;
    uuid = Account().BindID;
    if (Account().DbUuid.empty()) {
        state = UnionState::NoUnion;
        return UploadUserInfo(false);
    }
    state = UnionState::ReqUserInfo;
    Ask(NetMsgType::GetUserInfoNew, GetUserInfoParam{uuid, ""}, Wait::No,
        [this](Reply reply) { OnUserInfoBack(reply.Read<NetUserInfoRep>()); });
}

void UnionMgr::OnGpLogout() {
    if (state != UnionState::NoUnion) state = HasUnion() ? UnionState::InUnionOutGP : UnionState::NoUnion;
    ++era;
}

void UnionMgr::OnServerBack() {
    const bool signedIn = SelfInfo && state != UnionState::ReqUserInfo && state != UnionState::ReqUnionInfo;
    if (!uuid.empty() && LoginGP() && !signedIn) OnGpLogin();
    lastAsked = {};
}

void UnionMgr::ResetNetUserInfo(const std::string& uid, const std::string& unionId) {
    if (uid.empty()) return OnGpLogin();
    Ask(NetMsgType::ResetUserInfo, ResetNetUserParam{uid, unionId}, Wait::No, [this] { OnGpLogin(); });
}

void UnionMgr::Clear() {
    state = UnionState::NoUnion;
    uuid.clear();
    SelfInfo.reset();
    current.reset();
    lastAsked = {};
    ++era;
}

void UnionMgr::Update(DateTime now) {
    if (!current || state != UnionState::InUnion) return;
    if (NetMgr::I().NetTimeSuccess()) SendKept();
    if ((now - lastAsked.chat).TotalSeconds() >= ReqChatInterval) GetChatList();
    if ((now - lastAsked.guild).TotalSeconds() >= ReqUnionInterval) GetSelfUnion();
    if ((now - lastAsked.members).TotalSeconds() >= ReqMembersInterval) GetUnionMembers();
    if ((now - lastAsked.profile).TotalSeconds() >= ReqSynUserInfoInterval) UploadUserInfo(false);
}

void UnionMgr::GetUnionList() {
    Ask(NetMsgType::GetRdmUnions, GetUnionListParam{Calculation::I().HistoryStage()}, Wait::Yes,
        &UnionMgr::OnUnionListBack);
}

void UnionMgr::OnUnionListBack(Reply reply) {
    Announce(NetEvent::UnionList, reply.Read<std::vector<NetBaseUnionRep>>());
}

void UnionMgr::FindUnion(const std::string& unionId) {
    Ask(NetMsgType::SearchUnion, FindUnionParam{unionId, uuid}, Wait::Yes,
        [](Reply reply) { Announce(NetEvent::FindUnion, reply.Read<NetGameUnionRep>()); });
}

void UnionMgr::GetSelfUnion() {
    lastAsked.guild = NetMgr::Time();
    if (current) Ask(NetMsgType::SearchUnion, FindUnionParam{current->Id(), uuid}, Wait::No, &UnionMgr::OnUnionInit);
}

void UnionMgr::GetUnionMembers(const std::string& unionId) {
    const bool own = unionId.empty();
    if (own && !current) return;
    if (own) lastAsked.members = NetMgr::Time();
    Ask(NetMsgType::GetUnionMembers, own ? current->Id() : unionId, Wait::No,
        [this, own](Reply reply) { OnUnionMembersBack(reply, own); });
}

void UnionMgr::OnUnionMembersBack(Reply reply, bool own) {
    const auto members = reply.Read<std::vector<NetBaseMemberRep>>();
    if (own) current->InsertMembers(members);
    Announce(NetEvent::MemberList, members);
}

void UnionMgr::GetUserInfo(const std::string& id, const std::string& unionId) {
    Ask(NetMsgType::GetUserInfoNew, GetUserInfoParam{id, unionId}, Wait::No,
        [](Reply reply) { Announce(NetEvent::FindUser, reply.Read<NetUserInfoRep>()); });
}

bool UnionMgr::CheckCanJoin() const {
    const bool can = PlayerUtil::I().GetComp<CompSociaty>()->CheckCanJoin();
    if (!can) ShowTip("NetErrorCode_UnioinQuitCD");
    return can;
}

void UnionMgr::CreateUnion(int icon, const std::string& name, const std::string& desc, int stage, int kick) {
    if (!CheckCanJoin()) return;
    Ask(NetMsgType::CreateUnion, CreateUnionParam{name, desc, icon, stage, kick, uuid}, Wait::Yes, [this](Reply reply) {
        OnUnionInit(reply);
        // Here and not in the window, which may have closed by now.
        PlayerUtil::I().GetComp<CompCash>()->ReduceDiamond(CalcUtil::I().CreateUnionPrice);
        ShowTip("UITips_CreateSucc");
        Announce(NetEvent::CreateUnion);
    });
}

void UnionMgr::JoinUnion(const std::string& unionId) {
    if (!CheckCanJoin() || current) return;
    Ask(NetMsgType::JoinUnion, JoinUnionParam{unionId, uuid, Calculation::I().HistoryStage()}, Wait::Yes,
        [this](Reply reply) {
            OnUnionInit(reply);
            ShowTip("UITips_JoinSucc");
            Announce(NetEvent::JoinUnion);
        });
}

void UnionMgr::QuitUnion() {
    if (!current) return;
    Ask(NetMsgType::QuitUnion, QuitUnionParam{current->Id(), uuid}, Wait::Yes, &UnionMgr::OnQuitUnionBack);
}

void UnionMgr::OnQuitUnionBack() {
    ShowTip("UITips_QuitSucc");
    PlayerUtil::I().SaveQuitTime(NetMgr::Time());
    OnUnionDestory();
}

void UnionMgr::OnUnionDestory() {
    if (!PlayerUtil::I().HasUser()) return;
    if (current) {
        // The windows of a guild that is gone close, whether the player left or was removed.
        Announce(NetEvent::QuitUnion);
        ++era;
    }
    Account().UnionId.clear();
    state = UnionState::NoUnion;
    current.reset();
    lastAsked = {};
    PlayerUtil::I().ClearUnion();
    Calculation::I().UpdateSociatyTechLv();
}

void UnionMgr::ChangeUnionInfo(int icon, const std::string& name, const std::string& desc, int stage, int kick) {
    if (!current) return;
    const SetUnionInfoParam charter{name, desc, icon, stage, kick, current->Id(), uuid};
    Ask(NetMsgType::ChangeUnionInfo, charter, Wait::Yes, [this, charter] { OnChangeUnionInfoBack(charter); });
}

void UnionMgr::OnChangeUnionInfoBack(const SetUnionInfoParam& charter) {
    current->OnInfoUpdate(charter);
    Announce(NetEvent::UnionBaseInfoRefresh, charter);
}

void UnionMgr::KickMember(const std::string& userId) {
    if (!current) return;
    Ask(NetMsgType::KickMember, KickMemberParam{current->Id(), uuid, userId}, Wait::Yes,
        [this, userId] { OnKickMemberBack(userId); });
}

void UnionMgr::OnKickMemberBack(const std::string& userId) {
    current->RemoveMember(userId);
    needRefreshChat = true;
    GetSelfUnion();
    Announce(NetEvent::KickMember, userId);
}

void UnionMgr::AssignMember(const std::string& userId, UnionPosition position) {
    if (!current) return;
    Ask(NetMsgType::AssignMember, AssignMemberParam{current->Id(), uuid, userId, position}, Wait::Yes,
        [this, userId, position] { OnAssginMemberBack(userId, position); });
}

void UnionMgr::OnAssginMemberBack(const std::string& userId, UnionPosition position) {
    if (position == UnionPosition::President) current->AssignMember(uuid, UnionPosition::Vice_president);
    current->AssignMember(userId, position);
    needRefreshChat = true;
    Announce(NetEvent::AssignMember, UIParam::AssignMemberResp{userId, position});
}

void UnionMgr::GetChatList() {
    if (!current) return;
    lastAsked.chat = NetMgr::Time();
    Ask(NetMsgType::GetUnionChatMsg, GetUnioMsgParam{current->Id(), uuid, current->Chat.MaxMsgId()}, Wait::No,
        &UnionMgr::OnChatListBack);
}

void UnionMgr::OnChatListBack(Reply reply) {
    TakeChat(reply);
    current->Chat.SaveChat();
    needRefreshChat = false;
    Announce(NetEvent::ChatList);
}

void UnionMgr::SentChatMsg(const std::string& msg) {
    if (!current) return;
    Sociaty().KeepChatLine(
        {.unionId = current->Id(), .text = GuildText::Clean(msg).value_or(msg), .written = NetMgr::Time()});
    // Stored before it goes: should the game end before the reply, the next one sends it again as itself.
    PlayerUtil::I().Save(true);
    // The chat shows it waiting.
    Announce(NetEvent::SendChatMsg);
    SendKeptChat();
}

void UnionMgr::OnSendChatMsgBack(Reply reply) {
    TakeChat(reply);
    Announce(NetEvent::SendChatMsg);
}

void UnionMgr::FinishDailyTask(int taskId) {
    if (!HasUnion()) return;
    Sociaty().KeepTaskReport({Account().UnionId, taskId});
    PlayerUtil::I().Save(true);
    SendKeptTasks();
}

std::vector<KeptChatLine> UnionMgr::KeptChat() const {
    std::vector<KeptChatLine> lines;
    if (!current || !PlayerUtil::I().HasUser()) return lines;
    std::ranges::copy_if(Sociaty().unsentChat, std::back_inserter(lines),
                         [&](const KeptChatLine& line) { return line.unionId == current->Id(); });
    return lines;
}

std::set<int> UnionMgr::KeptChatCopies() const {
    std::set<int> copies;
    if (!current) return copies;
    for (const KeptChatLine& line : KeptChat()) {
        // A line said again later is another line; one said before this was written is not its copy either. The
        // server's clock may have been unknown when it was written, so a second of doubt is allowed.
        const DateTime earliest = line.written.AddSeconds(-1);
        for (const UnionMsg& message : current->Chat.GetMsgs()) {
            const UnionChatMsg* said = message.Chat();
            if (said && said->uid == uuid && said->msg == line.text && message.Time() >= earliest &&
                copies.insert(message.Id()).second)
                break;
        }
    }
    return copies;
}

void UnionMgr::SendKept() {
    SendKeptChat();
    SendKeptTasks();
}

void UnionMgr::SendKeptChat() {
    if (chatOnTheWay || !current || state != UnionState::InUnion || NetMgr::Time() < nextKeptChat) return;
    auto& kept = Sociaty().unsentChat;
    const size_t before = kept.size();
    std::erase_if(kept, [&](const KeptChatLine& line) { return line.unionId != current->Id(); });
    const bool stale = NetMgr::I().NetTimeSuccess() && std::erase_if(kept, [](const KeptChatLine& line) {
                                                           return SecondsSince(line.written) > staleChatSeconds;
                                                       }) > 0;
    if (kept.size() != before) {
        PlayerUtil::I().Save();
        Announce(NetEvent::SendChatMsg);
    }
    if (stale) ShowNotice("UITips_ChatLineDropped");
    if (kept.empty()) return;
    if (Sociaty().IdentifyKept()) PlayerUtil::I().Save();
    SayKept(kept.front());
}

// Each copy carries the line's identity, the re-sends of this game and of the next alike: the server stores the line
// once, and answers a copy as it answered the first, so a line whose reply was lost is settled by the next reply read.
void UnionMgr::SayKept(const KeptChatLine& line) {
    chatOnTheWay = true;
    Ask(NetMsgType::SendUnionChatMsg,
        SendChatMsgParam{line.unionId, line.text, uuid, current->Chat.MaxMsgId(), line.id}, Wait::No,
        &UnionMgr::OnSendChatMsgBack,
        [this, id = line.id](const NetResponseData* reply) { return OnKeptLineEnded(id, reply); });
}

// A reply read settles the line, a refusal too; without one it waits for the server to be back. The server lets a
// member speak once in each cool-down, so the next line waits for as long.
bool UnionMgr::OnKeptLineEnded(const std::string& id, const NetResponseData* reply) {
    chatOnTheWay = false;
    nextKeptChat = NetMgr::Time() + TimeSpan::FromSeconds(reply ? CalcUtil::I().UnionChatCD : keptPauseSeconds);
    if (!reply) return false;
    // Too soon after another line, said on another device perhaps: it goes again after the pause.
    if (reply->errorCode == NetErrorCode::Forbiddend) return true;
    if (!PlayerUtil::I().HasUser()) return false;
    Sociaty().ForgetChatLine(id);
    PlayerUtil::I().Save();
    if (reply->errorCode != NetErrorCode::Success) Announce(NetEvent::SendChatMsg);
    return false;
}

// The server counts a task on the day that its report first arrives, and no copy of that report after it; one kept
// unsent past midnight counts for the new day, which loses no more than dropping it would.
void UnionMgr::SendKeptTasks() {
    if (!current || state != UnionState::InUnion || NetMgr::Time() < nextKeptTasks) return;
    auto& kept = Sociaty().unsentTasks;
    const bool left =
        std::erase_if(kept, [&](const KeptTaskReport& report) { return report.unionId != current->Id(); }) > 0;
    if (Sociaty().IdentifyKept() || left) PlayerUtil::I().Save();
    for (const KeptTaskReport& report : kept) {
        if (!tasksOnTheWay.insert(report.id).second) continue;
        const FinishTaskParam task{report.unionId, uuid, report.task, report.id};
        Ask(
            NetMsgType::FinishTask, task, Wait::No,
            [this, task](Reply reply) {
                OnFinishTaskBack(reply);
                Announce(NetEvent::FinishTask, task);
            },
            [this, id = report.id](const NetResponseData* reply) {
                tasksOnTheWay.erase(id);
                if (!reply) nextKeptTasks = NetMgr::Time() + TimeSpan::FromSeconds(keptPauseSeconds);
                if (reply && PlayerUtil::I().HasUser()) {
                    Sociaty().ForgetTaskReport(id);
                    PlayerUtil::I().Save();
                }
                return false;
            });
    }
}

void UnionMgr::AddUnionExp(int exp) {
    if (exp <= 0) return UiPort::I().ShowTip(Format("Invalid guild experience: {0}", exp));
    if (!current) return UiPort::I().ShowTip("You are in no guild");
    Ask(NetMsgType::GMAddUnionExp, GMAddUnionExpParam{current->Id(), exp}, Wait::No, &UnionMgr::OnFinishTaskBack);
}

void UnionMgr::UploadUserInfo(bool empty) {
    // Signed out, the player has no secret to prove their id with.
    if (uuid.empty() || !LoginGP()) return;
    lastAsked.profile = NetMgr::Time();
    CompBase& account = Account();
    if (empty) account.UnionId.clear();
    const Calculation& game = Calculation::I();
    // A save may hold a name from before names followed the rules of guild texts. The server would refuse it, and
    // with it the player's place in a guild, so the others see the plain default until the player renames.
    const SetUserInfoParam profile{uuid,
                                   GuildText::Clean(account.AccountInfo.Name).value_or(BLocalization::Local("Player")),
                                   account.AccountInfo.HeadPortraitId,
                                   account.UnionId,
                                   game.HistoryStage(),
                                   game.AllPetLevel(),
                                   game.HeroSuitCount(),
                                   game.OwnArtifactCount(),
                                   game.TotalTalentPoint()};
    Ask(NetMsgType::SetUserInfo, profile, Wait::No,
        [this](Reply reply) { OnSynUserInfoBack(reply.Read<NetUserInfoRep>()); });
}

void UnionMgr::ReadSelfMsg() {
    if (SelfInfo) SelfInfo->ReadMsg();
}

void UnionMgr::OnUnionInit(Reply reply) {
    const auto record = reply.Read<NetGameUnionRep>();
    // The player has changed guilds on another device: the chat and the members we hold are the old one's.
    if (HasUnion() && Account().UnionId != record.id) OnUnionDestory();
    Account().UnionId = record.id;
    if (current) {
        current->RefreshBaseInfo(record);
    } else {
        current = std::make_unique<GameUnion>(record);
    }
    state = UnionState::InUnion;
    lastAsked.guild = NetMgr::Time();
    PlayerUtil::I().SaveUnionLv(current->Level());
    Calculation::I().UpdateSociatyTechLv();
}

void UnionMgr::OnUserInfoBack(const NetUserInfoRep& self) {
    SelfInfo.emplace(self);
    if (!SelfInfo->HasUnion()) return OnUnionDestory();
    state = UnionState::ReqUnionInfo;
    Ask(NetMsgType::FinishTask, FinishTaskParam{self.unionId, uuid}, Wait::No, &UnionMgr::OnUnionInit);
}

void UnionMgr::OnSynUserInfoBack(const NetUserInfoRep& self) {
    Account().DbUuid = Account().BindID;
    // The server may know of a guild that this save has never heard of.
    if (state != UnionState::InUnion) return OnUserInfoBack(self);
    SelfInfo ? SelfInfo->UpdateNetInfo(self) : void(SelfInfo.emplace(self));
    current->RefreshMemberDetail(self);
    if (!SelfInfo->HasUnion()) OnUnionDestory();
}

void UnionMgr::OnFinishTaskBack(Reply reply) {
    const int before = current->Level();
    current->RefreshBaseInfo(reply.Read<NetGameUnionRep>());
    if (current->Level() != before) OnUnionLvChange(current->Level());
    current->FinishTask();
    Calculation::I().UpdateSociatyTechLv();
}

void UnionMgr::OnUnionLvChange(int lv) {
    Announce(NetEvent::UnionLvChange);
    PlayerUtil::I().SaveUnionLv(lv);
    Ask(NetMsgType::UnionLvUp, UnionLevelUpParam{current->Id(), lv}, Wait::No, &UnionMgr::UnionLvBack);
}

void UnionMgr::UnionLvBack(Reply reply) {
    current->Chat.InsertSysMsg(reply.Read<NetSysMsgRep>());
    Announce(NetEvent::SendChatMsg);
}

void UnionMgr::TakeChat(Reply reply) {
    const auto news = reply.Read<NetUnionMsgRep>();
    for (const auto& line : news.chatMsg) current->Chat.InsertChatMsg(line);
    for (const auto& notice : news.sysMsg) current->Chat.InsertSysMsg(notice);
    CheckDataRefresh(news.sysMsg);
}

// A notice that contradicts what we know of the members or the level prompts a refresh.
void UnionMgr::CheckDataRefresh(const std::vector<NetSysMsgRep>& notices) {
    using enum ChatMsgType;
    bool membersStale = false;
    for (const NetSysMsgRep& notice : notices) {
        const UnionMember* member = current->GetMember(notice.uid);
        if (notice.type == MemberIn) membersStale = !member;
        if (notice.type >= MemberOutSelf && notice.type <= MemberOutAdm) membersStale = member != nullptr;
        if (notice.type == PositionUp || notice.type == PositionDown) {
            if (!member) return;
            membersStale = member->Position != notice.pos;
        }
        if (membersStale) break;
    }
    const bool levelStale = std::ranges::any_of(notices, [&](const NetSysMsgRep& notice) {
        return notice.type == UnionLvUp && notice.name != std::to_string(current->Level());
    });
    if (membersStale && SecondsSince(lastAsked.members) > promptedInterval) GetUnionMembers();
    if (levelStale && SecondsSince(lastAsked.guild) > promptedInterval) GetSelfUnion();
}
