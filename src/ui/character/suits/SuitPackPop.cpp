/*
 * Sells the missing pieces of one suit as a pack whose price depends on how many are picked.
 * OnShown fills the list from the suit with every inactive piece preselected, and each click on an
 * item recounts the price. The list's selection is the only record of the choice: the price and
 * the purchase both read it through Selection. A purchase goes out through ActionUtil, and its
 * answer comes back as an event that closes the window or reports too few diamonds.
 */
#include "ui/character/suits/SuitPackPop.h"

#include <cmath>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Prices.h"
#include "app/widgets/LongPressTip.h"
#include "config/CalcUtil.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquipProp.h"
#include "model/equip/EquipLogic.h"
#include "model/features/shop/CalcSuitPack.h"
#include "model/features/suits/CalcSuitAll.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipTexts.h"

// The tip is shown only while the finger is down; the end of any touch hides it, even if none was
// shown.
void SuitPackCell::OnConstruct() {
    OnLongPress(this, &SuitPackCell::OnShowTips, LongPressTip::timing);
    OnTouchEnd(this, &SuitPackCell::OnHideTips);
}

void SuitPackCell::SetInfo(int id, bool isActive) {
    cfgEquip = DataCache::GetById<TableEquipment>(id);
    SetIcon(cfgEquip ? cfgEquip->Icon : "");
    // A piece that is already active cannot be touched, so it can be neither picked for purchase
    // nor held for its tip.
    SetTouchable(!isActive);
    GetController("can_select")->SetIndex(!isActive);
}

// A cell whose equipment was not found reports 0.
int SuitPackCell::EquipId() const { return cfgEquip ? cfgEquip->ID : 0; }

void SuitPackCell::OnShowTips() {
    if (!cfgEquip) return;
    // The tip describes the piece at the top of the level range for the player's HistoryStage.
    const int level = EquipLogic::GetEquipLevelRange(Calculation::I().HistoryStage()).maxLevel;

    Child<gui::Text>("txt_name")->SetText(cfgEquip->Name());
    Child<gui::Text>("txt_lv")->SetText(EquipTexts::Level(level));
    Child<gui::Text>("txt_desc")->SetText(EquipTexts::MainProperty(*cfgEquip, level));
    GetController("tips")->SetIndex(1);
    // Without this, letting go after the long press would count as a click and toggle the piece's
    // selection.
    gui::Root::I().CancelClick();
}

void SuitPackCell::OnHideTips() { GetController("tips")->SetIndex(0); }

void SuitPackInfo::OnConstruct() {
    // The suit is read at the click, so one handler serves whichever suit SetInfo has put here
    // since.
    Child("btn_watch")->OnClick(this, [this] { UIManager::I().ShowUI(UIId::PreviewSuitSkillPop, curSuitId); });
}

void SuitPackInfo::SetInfo(int suitId) {
    const CalcSuit* suit = Calculation::I().Suit.GetSuit(suitId);
    // A suit that is not found, or has no hero, leaves the panel and the suit to watch as they
    // were.
    if (!suit || !suit->cfgHero) return;

    curSuitId = suitId;
    Child<gui::Text>("txt_suitname")->SetText(suit->cfgSuit->Name());
    Child<gui::Text>("txt_desc")->SetText(suit->cfgSuit->Desc());
    Child<gui::Label>("head")->SetIcon(suit->cfgHero->Icon);
    Child<gui::Label>("head")->SetTitle(suit->cfgHero->Name());
    // Only a suit that grants a special skill has a preview to watch.
    Child("btn_watch")->SetVisible(suit->propType == BonusType::SpecialSkill);
}

void SuitPackPop::OnInit() {
    list_equip = Child<gui::List>("list_equip");
    list_equip->OnItemClick(this, &SuitPackPop::RefreshSelectedInfo);
    AddButtonEvent("btn_buy", &SuitPackPop::OnClickBuy);
}

void SuitPackPop::OnShown() {
    Listen(UserEvent::UpdateDiamond, &SuitPackPop::UpdateDiamond);
    Listen(UserEvent::BuySuitPack, &SuitPackPop::OnBuySuitPack);
    UpdatePerSecond();
    UpdateDiamond();
    Child<SuitPackInfo>("suitPackInfo")->SetInfo(Calculation::I().SuitPack.suitId);
    // The list goes before the price, which is counted from the selection that filling it makes.
    UpdateListEquip();
    RefreshSelectedInfo();
}

void SuitPackPop::UpdatePerSecond() {
    const double seconds = std::abs((Calculation::I().SuitPack.GetEndTime() - DateTime::Now()).TotalSeconds());
    Child<gui::Label>("label_timer")->SetTitle(NumberFormatter::ConvertTimeToString(seconds));
}

void SuitPackPop::UpdateDiamond() {
    Child<gui::Label>("label_diamond")->SetTitle(Calculation::I().CurrentCacheDiamond().MinifyFormat(3));
}

void SuitPackPop::UpdateListEquip() {
    const CalcSuit* suit = Calculation::I().Suit.GetSuit(Calculation::I().SuitPack.suitId);
    // A missing suit gives zero rows, so the two callbacks, which use the pointer unchecked, are
    // not run.
    list_equip->Fill<SuitPackCell>(
        suit ? suit->equipList.size() : 0, [&](int i) { return suit->equipList[i].equipId; },
        [&](SuitPackCell& cell, int i) {
            cell.SetInfo(suit->equipList[i].equipId, suit->equipList[i].isActive);
            list_equip->SetSelected(i, !suit->equipList[i].isActive);
        });
}

std::vector<int> SuitPackPop::Selection() const {
    std::vector<int> equipIds;
    for (const int i : list_equip->SelectedIndices())
        equipIds.push_back(list_equip->ItemAt<SuitPackCell>(i)->EquipId());
    return equipIds;
}

void SuitPackPop::RefreshSelectedInfo() {
    // The price is per piece: with a unit price of 50, three pieces cost 150. With nothing
    // selected it is 0, which also disables the button.
    const int price = static_cast<int>(Selection().size()) * CalcUtil::I().SuitPackPrice;
    Child<gui::Label>("label_price")->SetTitle(NumberFormatter::MinifyFormat(price, 3));
    Child("btn_buy")->SetEnabled(price > 0);
}

void SuitPackPop::OnClickBuy() {
    // The selection is read afresh at the click, and an empty one sends nothing.
    if (const std::vector<int> equipIds = Selection(); !equipIds.empty()) ActionUtil::BuySuitPack(equipIds);
}

// Diamonds are not counted before the request, so a shortage shows up only here, as DiamondLimit.
// After any result but success the window stays open with its selection; an answer that cannot be
// converted is ignored.
void SuitPackPop::OnBuySuitPack(const std::any& payload) {
    const auto answer = ActionUtil::NetObjToClient<S2CBuySuitPack>(payload);
    if (!answer) return;
    if (answer->result == ErrorCode::Succeed) CloseSelf();
    if (answer->result == ErrorCode::DiamondLimit) Prices::ShowTooFewDiamonds();
}
