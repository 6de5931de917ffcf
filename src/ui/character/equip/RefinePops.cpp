/*
 * Runs the refining window, its property lines, and the list of what refining can give. A pressed
 * line sends its index as an event; the window toggles the kept line, and the refine button sends
 * the identity with that choice. The answer refills the lines and animates those that were drawn
 * anew. The kept index and the lines must agree, so the lines are filled before their states are
 * set.
 */
#include "ui/character/equip/RefinePops.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "config/CalcUtil.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipTexts.h"

void BtnRefineDetail::OnConstruct() {
    OnClick(this, [this] { BEventMgr::I().dispatchEvent(UIEvent::LockEquipDetail, _curIndex); });
}

void BtnRefineDetail::RefreshInfo(const CalcEquipProp& prop, int index) {
    _curIndex = index;
    SetTitle(EquipTexts::Property(prop));
    Child<gui::Label>("label_cost")->SetTitle(std::to_string(CalcUtil::I().EquipRandPropLockDiamond));
}

void BtnRefineDetail::SetState(State value) {
    // The controller pages follow the order of the enum: Free is 0, Kept 1 and Barred 2. A barred
    // line takes no touch, so a second line can't be kept until the first is released.
    GetController("state")->SetIndex(static_cast<int>(value));
    SetTouchable(value != State::Barred);
}

void RefineEquipPop::OnInit() {
    _listInfo = Child<gui::List>("list_info");
    AddButtonEvent("btn_refine", &RefineEquipPop::OnRefineEquip);
    AddButtonEvent("btn_tips", [this] { UIManager::I().ShowUI(UIId::RefineDetailPop, _curUniqueId); });
}

void RefineEquipPop::OnShown() {
    _curUniqueId = ParamOr<int>();
    // The choice belongs to the piece shown before, so it is cleared before RefreshInfo reads it.
    _lockChooseIndex = nothingKept;
    Child<gui::Label>("label_point2")->SetTitle(std::to_string(CalcUtil::I().EquipRandPropCost));
    Child<gui::Label>("label_diamond2")->SetTitle(std::to_string(CalcUtil::I().EquipRandPropLockDiamond));
    RefreshInfo();
    Listen(UIEvent::LockEquipDetail, &RefineEquipPop::OnUpdateList);
    Listen(UserEvent::EquipRandProp, OnSuccess<S2CEquipRandProp>([this](auto& answer) { OnEquipRandProp(answer); }));
    // The diamond balance can change while the window is open, and with it whether the kept line
    // can be paid for.
    Listen(UserEvent::UpdateDiamond, &RefineEquipPop::RefreshBtnState);
}

// For a piece that is gone the list is emptied and the rest of the window is left as it was. The
// fill callback reads the piece without a check, which holds because a missing piece gives zero
// lines.
void RefineEquipPop::RefreshInfo() {
    const CalcEquip* piece = Calculation::I().GetEquip(_curUniqueId);
    _listInfo->Fill<BtnRefineDetail>(piece ? piece->extraProps.size() : 0, gui::List::ByIndex,
                                     [&](BtnRefineDetail& line, int i) { line.RefreshInfo(piece->extraProps[i], i); });
    RefreshChoice();
    if (!piece) return;

    Child<gui::Label>("equip")->SetIcon(piece->cfgEquip->Icon);
    GetController("color")->SetIndex(piece->cfgEquip->Quality - 1);
    Child<gui::Text>("txt_name")->SetText(piece->cfgEquip->Name());
    Child<gui::Text>("txt_lv")->SetText(EquipTexts::Level(piece->level));
    Child<gui::Text>("txt_desc")->SetText(EquipTexts::Property(piece->baseProp));
}

void RefineEquipPop::RefreshChoice() {
    using enum BtnRefineDetail::State;
    const int lines = _listInfo->ItemCount();
    // Keeping a piece's only property would leave nothing to draw.
    const bool open = _lockChooseIndex == nothingKept && lines > 1;
    // With three lines and index 1 kept, the states are Barred, Kept, Barred. With nothing kept
    // all three are Free, while a single line is Barred.
    for (int i = 0; i < lines; ++i)
        _listInfo->ItemAt<BtnRefineDetail>(i)->SetState(i == _lockChooseIndex ? Kept : open ? Free : Barred);
    GetController("lock")->SetIndex(_lockChooseIndex != nothingKept);
    RefreshBtnState();
}

void RefineEquipPop::RefreshBtnState() {
    const Calculation& calc = Calculation::I();
    Child<gui::Label>("label_point")->SetTitle(NumberFormatter::MinifyFormat(calc.CurrentEquipCoin(), 3));
    Child<gui::Label>("label_diamond")->SetTitle(calc.CurrentCacheDiamond().MinifyFormat(3));
    // Grey, but still answering: a press says what is lacking.
    Child("btn_refine")->SetGrayed(!Shortage().empty());
}

// Scrap is tested first, so a player short of both hears only about scrap. Diamonds count only
// while a line is kept. The button's grey state and the tip both rest on this answer, so they
// can't disagree.
std::string_view RefineEquipPop::Shortage() const {
    const Calculation& calc = Calculation::I();
    if (calc.CurrentEquipCoin() < CalcUtil::I().EquipRandPropCost) return "13_equip_RefineEquipPop_tip";
    if (_lockChooseIndex != nothingKept && calc.CurrentCacheDiamond() < CalcUtil::I().EquipRandPropLockDiamond)
        return "13_equip_RefineEquipPop_tip2";
    return {};
}

void RefineEquipPop::OnUpdateList(int index) {
    // Pressing the kept line again releases it.
    _lockChooseIndex = index == _lockChooseIndex ? nothingKept : index;
    RefreshChoice();
}

void RefineEquipPop::OnRefineEquip() {
    if (const auto lacking = Shortage(); !lacking.empty()) return UIManager::I().ShowTip(BLocalization::Local(lacking));
    // The order counts lines from 1, so index 0 goes out as 1 and nothingKept, being -1, goes out
    // as 0.
    ActionUtil::EquipRandProp(_curUniqueId, _lockChooseIndex + 1);
}

// Follows the identity in the answer and refills from the model. The choice is not cleared, so the
// same line stays kept for the next draw.
void RefineEquipPop::OnEquipRandProp(const S2CEquipRandProp& answer) {
    _curUniqueId = answer.identityId;
    RefreshInfo();
    GetTransition("refined")->Play();
    for (int i = 0; i < _listInfo->ItemCount(); ++i) {
        // The answer also counts from 1: a lockProp of 2 leaves the line at index 1 still, and 0
        // lets every line play.
        if (i + 1 != answer.lockProp) _listInfo->ItemAt<BtnRefineDetail>(i)->GetTransition("t0")->Play();
    }
}

void RefineDetailPop::OnShown() {
    const CalcEquip* piece = Calculation::I().GetEquip(ParamOr<int>());
    if (!piece) return CloseSelf();

    Child<gui::Text>("txt_desc2")
        ->SetText(BLocalization::Local("13_equip_RefineDetailPop_desc2", CalcUtil::I().EquipRandPropLockDiamond));

    RefreshRefineDetail(*piece);
}

// Lists every property row that is not a main one, with the value it would have at this piece's
// level, quality and position.
void RefineDetailPop::RefreshRefineDetail(const CalcEquip& piece) {
    const auto rows = DataCache::GetTableDataList<TableEquipProp>([](const auto& row) { return !row.isMainType; });
    auto* list = Child<gui::List>("list_desc");
    list->Fill<gui::Label>(
        rows.size(), [&](int i) { return rows[i]->ID; },
        [&](gui::Label& line, int i) {
            const TableEquipment& kind = *piece.cfgEquip;
            const BigNumber value =
                CalcEquipProp::CalcPropValueAtLevel(rows[i], piece.level, kind.Quality, kind.Position);
            line.SetTitle(EquipTexts::Property(*rows[i], value));
            line.GetController("bg_color")->SetIndex(i % 2);
            // Marks the properties the piece already has. The comparison turns the count into page
            // 0 or 1, even if a property occurs twice.
            line.GetController("font_color")
                ->SetIndex(std::ranges::count(piece.extraProps, rows[i]->ID, &CalcEquipProp::propId) > 0);
        });
    list->ScrollToStart();
}
