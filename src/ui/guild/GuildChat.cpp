/*
 * Shows the guild's chat in a virtual list and sends what the player types. Chat events rebuild
 * listData from the guild's messages and the lines still waiting to be sent; the list's callbacks
 * then read that vector by index to pick a cell, name it and fill it through ChatCell::SetData.
 * The item count therefore has to follow each rebuild. A sent line goes to UnionMgr and starts the
 * button's cooldown.
 */
#include "ui/guild/GuildChat.h"

#include <algorithm>

#include "app/Screen.h"
#include "app/ui/Portraits.h"
#include "config/CalcUtil.h"
#include "contracts/GuildText.h"
#include "contracts/NetEvent.h"
#include "engine/text/Graphemes.h"
#include "online/guild/UnionMgr.h"
#include "online/net/NetMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyInfo.h"

namespace {

bool IsLevelUp(const UnionMsg& message) { return message.Type() == ChatMsgType::UnionLvUp; }

// Chat() is null for a notice, so only what a member said reaches the comparison of uids. The
// names after the slash have to be registered as components of the package, or a cell would not
// get its class.
std::string CellUrl(const UnionMsg& message) {
    if (const UnionChatMsg* line = message.Chat())
        return line->uid == UnionMgr::I().UUID() ? "ui://19_sociaty/ChatCell_Self" : "ui://19_sociaty/ChatCell_Other";
    return IsLevelUp(message) ? "ui://19_sociaty/ChatCell_Tech" : "ui://19_sociaty/ChatCell_Tips";
}

std::string_view MoodOf(ChatMsgType type) {
    switch (type) {
        using enum ChatMsgType;
        case MemberIn:
        case PositionUp: return "good";
        case MemberOutSelf:
        case MemberOutSys:
        case MemberOutAdm:
        case PositionDown: return "bad";
        default: return "plain";
    }
}

}  // namespace

void ChatCell_User::OnConstruct() { Child("head")->OnClick(this, &ChatCell_User::OpenSender); }

void ChatCell_User::SetData(const UnionMsg& message) {
    // Relies on CellUrl, which gives this cell only to messages whose Chat() is not null.
    const UnionChatMsg& line = *message.Chat();
    uid = line.uid;
    Child<gui::Label>("head")->SetIcon(HeadPortraitIcon(line.icon));
    Child<gui::Text>("txt_name")->SetLiteral(ShownName(line.name));
    Child<JobTag>("txt_job")->Show(line.pos);
    Child<gui::Text>("txt_content")->SetLiteral(line.msg);
    // A line of ours that the server has not confirmed yet has no number, and shows faded until it has one.
    const bool waiting = message.Id() == 0;
    Child<gui::Text>("txt_time")
        ->SetText(waiting ? BLocalization::Local("19_sociaty_NodeChat_waiting")
                          : UICommonFunc::ParseChatTime(message.Time()));
    // Set in both cases, because a virtual list reuses its cells and a faded one may next show a
    // confirmed line.
    Child("txt_content")->SetAlpha(waiting ? 0.6f : 1.f);
}

void ChatCell_User::OpenSender() {
    // The sender is looked up at the moment of the press, so the line of a member who has left
    // since gives a tip instead of a window.
    const GameUnion* guild = UnionMgr::I().Union();
    const UnionMember* sender = guild ? guild->GetMember(uid) : nullptr;
    if (!sender) return UIManager::I().ShowTip(BLocalization::Local("UITips_UserNotInUnion"));
    UIManager::I().ShowUI(UIId::SociatyMemberInfoPop, SociatyMemberInfoParam::Of(*guild, *sender));
}

void ChatCell_Tips::SetData(const UnionMsg& message) {
    Child<gui::Text>("title")->SetLiteral(message.ToString());
    GetController("color")->SetPage(MoodOf(message.Type()));
}

void ChatCell_Tech::SetData(const UnionMsg& message) {
    // For a level-up the notice's name holds the new level as text. Text that is no number becomes
    // 0, and a level without a row still gets its title, while description and icon are emptied.
    const std::string& level = message.Notice()->name;
    const auto* technology = DataCache::GetById<TableSociatyLevel>(Strings::ParseInt(level).value_or(0));
    Child<gui::Text>("txt_title")->SetLiteral(BLocalization::Local("ChatMsgType_UnionLvUp_title", level));
    Child<gui::Text>("txt_time")->SetText(UICommonFunc::ParseChatTime(message.Time()));
    Child<gui::Text>("txt_desc")
        ->SetText(technology ? BLocalization::Local("ChatMsgType_UnionLvUp_desc", technology->Name()) : "");
    Child<gui::Image>("icon")->SetSource(technology ? technology->Icon : "");
}

void Node_Chat::OnConstruct() {
    list = Child<gui::List>("list");
    list->SetVirtual();
    list->SetItemProvider([this](int i) { return CellUrl(listData[i]); });
    list->SetItemRenderer<ChatCell>([this](int i) { return listData[i].Id(); },
                                    [this](ChatCell& cell, int i) { cell.SetData(listData[i]); });
    // New lines bring the view down only to a reader at the end; one reading further up is told they came.
    list->FollowEnd(Child("newer"));
    input = Child<gui::TextInput>("input");
    input->SetMaxLength(GuildTextLimit::Chat);
    input->OnSubmit(this, &Node_Chat::Send);
    send = Child<BtnCooldown>("btn_send");
    send->OnClick(this, &Node_Chat::Send);
}

void Node_Chat::OnShown() {
    Listen(NetEvent::ChatList, &Node_Chat::UpdateChatList);
    Listen(NetEvent::SendChatMsg, &Node_Chat::UpdateChatList);
    Listen(NetEvent::UnionBaseInfoRefresh, &Node_Chat::UpdateInfo);
    UpdateChatList();
}

// The button's cooldown ends only when its own Update runs, so the page passes its frames on.
void Node_Chat::Update(float dt) { send->Update(dt); }

void Node_Chat::UpdateInfo() { Child<SociatyInfo>("sociatyinfo")->InitSelfUnion(); }

void Node_Chat::UpdateChatList() {
    const GameUnion* guild = UnionMgr::I().Union();
    if (!guild) return;
    UpdateInfo();

    // Only the newest level-up gets a card.
    auto levelUps = std::ranges::count_if(guild->Chat.GetMsgs(), IsLevelUp);
    // A line still waiting for its reply shows once, as waiting, though the server already has it.
    const std::set<int> waiting = UnionMgr::I().KeptChatCopies();
    listData.clear();
    for (const UnionMsg& message : guild->Chat.GetMsgs()) {
        if (waiting.contains(message.Id())) continue;
        // levelUps starts as their number and falls by one at each. With three of them it goes to
        // 2, 1 and 0, and only the third, the last in the order of GetMsgs, is added.
        if (!IsLevelUp(message) || --levelUps == 0) listData.push_back(message);
    }
    // What the player said while the server was away waits at the end, as the player sees it.
    const UnionMember* self = guild->GetMember(UnionMgr::I().UUID());
    for (const KeptChatLine& line : UnionMgr::I().KeptChat()) {
        // No number is given here, and that is how the cell knows the line as waiting. A player
        // not found among the members gets an empty name, icon 0 and no rank.
        listData.emplace_back(NetChatMsgRep{.msg = line.text,
                                            .uid = UnionMgr::I().UUID(),
                                            .name = self ? self->Name : "",
                                            .icon = self ? self->Icon : 0,
                                            .pos = self ? self->Position : UnionPosition::None});
    }
    GetController("quiet")->SetIndex(listData.empty());
    // Comes after listData is complete, since the callbacks index it for the rows counted here.
    list->SetItemCount(int(listData.size()));
}

void Node_Chat::Send() {
    // The input's submit leads here too and does not pass through the button, so the cooldown has
    // to be checked here as well.
    if (!send->Enabled()) return;
    // Each early return below leaves the typed text in the input, so the player can correct it or
    // try again.
    const auto line = GuildText::Trimmed(input->GetText());
    if (!line) return UIManager::I().ShowTip(BLocalization::Local("UITips_TextHidden"));
    if (!GuildText::HasVisible(*line)) return UIManager::I().ShowTip(BLocalization::Local("UITips_ContentNull"));
    if (engine::HoldsCutCharacter(*line)) return UIManager::I().ShowTip(BLocalization::Local("UITips_TextCut"));
    // A line sent now would be lost; kept in the input, it can go once the server is back.
    if (!NetMgr::NetEnable()) return UIManager::I().ShowTip(BLocalization::Local("12_activity_WorldBossUI_tip11"));
    UnionMgr::I().SentChatMsg(*line);
    input->SetLiteral("");
    send->Rest(CalcUtil::I().UnionChatCD);
}
