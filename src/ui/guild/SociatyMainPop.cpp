/*
 * Puts the guild window together from three page components and switches between them with one
 * controller. Each opening checks that the player has a guild, and from then on the window closes
 * itself when that guild is left. The chat list is fetched on a change to the chat page, and only
 * when UnionMgr says that it needs a refresh.
 */
#include "ui/guild/SociatyMainPop.h"

#include "app/Screen.h"
#include "contracts/NetEvent.h"
#include "online/guild/UnionMgr.h"
#include "ui/guild/GuildChat.h"
#include "ui/guild/GuildTechnology.h"
#include "ui/guild/GuildWidgets.h"
#include "ui/guild/SociatyInfo.h"

namespace {

constexpr int chatPage = 0;
constexpr std::string_view chatParam = "Chat";

}  // namespace

void SociatyMainPop::OpenChat() { UIManager::I().ShowUI(UIId::SociatyMainPop, std::string(chatParam)); }

void SociatyMainPop::OnInit() {
    RegisterComp<Node_Chat>("node_chat");
    RegisterComp<Node_SociatyInfo>("node_info");
    RegisterComp<Node_Technology>("node_tech");
    tab = GetController("show_type");
    tab->OnChanged(this, &SociatyMainPop::OnTabChange);
    AddButtonEvent("btn_setting", &SociatyMainPop::OpenSettings);
    AddButtonEvent("tab_boss_0",
                   [] { UIManager::I().ShowTip(BLocalization::Local("19_sociaty_SociatyMain_bossTips")); });
}

void SociatyMainPop::OnShown() {
    const GameUnion* guild = UnionMgr::I().Union();
    // Nothing below may run without a guild, since the rank is read through this pointer.
    if (!guild) return CloseSelf();
    Listen(NetEvent::QuitUnion, [this] { CloseSelf(); });
    if (ParamOr<std::string>() == chatParam) tab->SetIndexSilently(chatPage);
    GetController("user_job")->SetIndex(JobIndex(guild->Position()));
}

void SociatyMainPop::OnTabChange() {
    if (tab->Index() == chatPage && UnionMgr::I().NeedRefreshChat()) UnionMgr::I().GetChatList();
}

void SociatyMainPop::OpenSettings() {
    if (const GameUnion* guild = UnionMgr::I().Union()) UIManager::I().ShowUI(UIId::SociatySetPop, guild->Id());
}
