/*
 * Fills the suit window's two lists, one tab for companions and one for the player, from the suits
 * that Calculation holds. Refresh rebuilds both lists; each row fills its common part in
 * SuitCell::SetInfo, then hands over to its own ShowDetails. The Tab value serves as page of the
 * type controller and as position in list_tab, so these orders must agree. Notices are cleared
 * through ActionUtil when a tab is left and when the window has closed.
 */
#include "ui/character/suits/SuitPop.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/CommonRewardIcon.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/features/suits/CalcSuit.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

std::string BonusText(const CalcSuit& suit) {
    const TableSuit& row = *suit.cfgSuit;
    return UICommonFunc::FormatSuitDesc(row.PropDesc(), suit, row.ShowSymbolLeft, row.ShowSymbolRight);
}

}  // namespace

// ShowDetails is pure virtual here, so the list items must be FriendSuitCell or PlayerSuitCell.
// The yes/no answers of the suit are used directly as controller pages, 0 or 1.
void SuitCell::SetInfo(const CalcSuit& suit, gui::Component* window, gui::List* list) {
    Child<gui::Text>("txt_name")->SetText(suit.cfgSuit->Name());
    Child<gui::Text>("txt_desc")->SetText(suit.cfgSuit->Desc());
    GetController("tips")->SetIndex(suit.NeedNotice());
    GetController("state")->SetIndex(suit.IsActive());
    Child<gui::List>("list_equip")
        ->Fill<CommonRewardIcon>(
            suit.equipList.size(), [&](int i) { return suit.equipList[i].equipId; },
            [&](CommonRewardIcon& icon, int i) {
                const auto& piece = *DataCache::GetById<TableEquipment>(suit.equipList[i].equipId);
                icon.SetIcon(piece.Icon);
                icon.SetQuality(piece.Quality, piece.IsSuit);
                icon.SetGrayed(!suit.equipList[i].isActive);
                icon.ChangeAddLongPress(true);
                icon.SetTipsInfo(RewardType::Equip, piece.ID, window, list);
            });
    ShowDetails(suit);
}

void FriendSuitCell::OnConstruct() {
    // The id is read at the click, so a row that has been filled again previews the suit it shows
    // now.
    Child("btn_preview")->OnClick(this, [this] { UIManager::I().ShowUI(UIId::PreviewSuitSkillPop, _curSuitId); });
}

void FriendSuitCell::ShowDetails(const CalcSuit& suit) {
    _curSuitId = suit.cfgId;
    auto* owner = Child<gui::Label>("btn_friend");
    // Not each suit has a hero, so cfgHero must be tested before use.
    owner->SetIcon(suit.cfgHero ? suit.cfgHero->Icon : "");
    owner->SetTitle(suit.cfgHero ? suit.cfgHero->Name() : "");

    // A suit that only raises a number has no move to show.
    const bool givesSkill = suit.propType == BonusType::SpecialSkill;
    Child("btn_preview")->SetVisible(givesSkill);
    Child<gui::Text>("txt_num")->SetText(givesSkill ? "" : BonusText(suit));
}

void PlayerSuitCell::ShowDetails(const CalcSuit& suit) {
    Child<gui::Text>("txt_num")->SetText(BonusText(suit));
    const std::string figure = suit.cfgHero ? suit.cfgHero->HeroSpine : "";
    Child<SpineView>("legs")->Show(figure, "idle_down");
    Child<SpineView>("body")->Show(figure, "idle_up");
}

void SuitPop::OnInit() {
    _typeCtr = GetController("type");
    _typeCtr->OnChanged(this, &SuitPop::OnTypeCtrChange);
}

void SuitPop::OnShown() {
    // The comparison turns any parameter but PlayerTab into page 0, FriendTab.
    _typeCtr->SetIndexSilently(ParamOr(_typeCtr->Index()) == PlayerTab);
    Refresh();
    for (const Tab tab : {FriendTab, PlayerTab}) ListOf(tab)->ScrollToStart();
    Listen(UserEvent::ClearSuitNotice, &SuitPop::Refresh);
}

void SuitPop::OnHideEnd() {
    ActionUtil::ClearSuitTips(true);
    ActionUtil::ClearSuitTips(false);
}

void SuitPop::OnTypeCtrChange() {
    // By now the controller is already on the new page, so the tab that was left is the previous
    // index.
    ActionUtil::ClearSuitTips(_typeCtr->PreviousIndex() == PlayerTab);
    ActionUtil::ChangeSuitTabIndex(_typeCtr->Index());
    Refresh();
}

void SuitPop::Refresh() {
    RefreshList(FriendTab);
    RefreshList(PlayerTab);
}

void SuitPop::RefreshList(Tab tab) {
    const auto& suits = tab == PlayerTab ? Calculation::I().PlayerSuits() : Calculation::I().HeroSuits();
    gui::List* list = ListOf(tab);
    list->Fill<SuitCell>(
        suits.size(), [&](int i) { return suits[i]->cfgSuit->SuitId; },
        [&](SuitCell& cell, int i) { cell.SetInfo(*suits[i], this, list); });

    // The open tab gets no mark, since its rows already show their own notices.
    const bool hasNews = _typeCtr->Index() != tab && std::ranges::any_of(suits, &CalcSuit::NeedNotice);
    Child<gui::List>("list_tab")->ItemAt<gui::Button>(tab)->GetController("tips")->SetIndex(hasNews);
}

gui::List* SuitPop::ListOf(Tab tab) const { return Child<gui::List>(tab == PlayerTab ? "list_player" : "list_friend"); }
