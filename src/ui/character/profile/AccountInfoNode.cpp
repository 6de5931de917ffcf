/*
 * Fills the account header with the player's name, portrait and guild, and opens the portrait and
 * guild windows from its buttons. OnShow draws everything once and then listens; the handlers take
 * no data from the events but read the model again, so each can run at any time while the node is
 * shown.
 */
#include "ui/character/profile/AccountInfoNode.h"

#include "app/Screen.h"
#include "app/ui/Portraits.h"
#include "contracts/NetEvent.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "online/guild/UnionMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

void AccountInfoNode::OnConstruct() {
    // The portrait and the edit button lead to the same window, which handles both name and
    // portrait.
    Child("btn_hero")->OnClick(this, &AccountInfoNode::OnOpenPop);
    Child("btn_edit")->OnClick(this, &AccountInfoNode::OnOpenPop);
    Child("btn_guild")->OnClick(this, &AccountInfoNode::OpenGuildPop);
}

void AccountInfoNode::OnShow() {
    OnRefreshAccountInfo();
    RefreshTips();
    RefreshGuild();
    Listen(UserEvent::ChangePlayerName, &AccountInfoNode::OnRefreshAccountInfo);
    Listen(UserEvent::ChangeHeadPortrait, &AccountInfoNode::OnRefreshAccountInfo);
    Listen(UserEvent::AddHeadPortrait, &AccountInfoNode::RefreshTips);
    Listen(UserEvent::ClearHeadPortraitTips, &AccountInfoNode::RefreshTips);
    // The guild's window opens over this one, and the player may leave the guild there.
    Listen(NetEvent::QuitUnion, &AccountInfoNode::RefreshGuild);
}

void AccountInfoNode::OnRefreshAccountInfo() {
    Child<gui::Text>("txt_name")->SetLiteral(Calculation::I().BaseInfo.AccountInfo.Name);
    Child<gui::Button>("btn_hero")->SetIcon(OwnPortraitIcon());
}

void AccountInfoNode::RefreshTips() {
    Child<gui::Button>("btn_hero")->GetController("tips")->SetIndex(Calculation::I().BaseInfo.GetTipsCount() > 0);
}

void AccountInfoNode::RefreshGuild() {
    // Null while the player is in no guild. Each line below has a value for that case, so leaving
    // a guild also wipes the old emblem, name and rank.
    const GameUnion* guild = UnionMgr::I().Union();
    const auto* emblem = guild ? DataCache::GetById<TableSociatyHead>(guild->Icon()) : nullptr;
    auto* button = Child<gui::Button>("btn_guild");
    // Without a guild the button takes no touch, which keeps OpenGuildPop for members.
    button->SetTouchable(guild != nullptr);
    button->GetController("state")->SetIndex(guild != nullptr);
    button->SetIcon(emblem ? emblem->Icon : "");
    Child<gui::Text>("txt_desc1")
        ->SetLiteral(guild ? guild->Name() : BLocalization::Local("03_main_AccountInfoNode_notGuild"));
    Child<gui::Text>("txt_desc2")->SetText(guild ? UICommonFunc::GetUnionJobString(guild->Position()) : "");
}

void AccountInfoNode::OnOpenPop() { UIManager::I().ShowUI(UIId::ChangeHeadPortraitPop); }
void AccountInfoNode::OpenGuildPop() { UIManager::I().ShowUI(UIId::SociatyMainPop); }
