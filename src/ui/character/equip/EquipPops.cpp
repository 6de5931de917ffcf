/*
 * Runs four equipment windows: the sale of one piece, its unlocking, the sale by quality, and the
 * summary of what the worn pieces give. The two single-piece windows hold only an identity, look
 * the piece up in the model when shown, and close at once if it is gone. The sale by quality
 * treats the selection in its list as its state and reads it as quality numbers through
 * ChosenQualities. Orders go out through ActionUtil, and the windows then close without waiting
 * for an answer.
 */
#include "ui/character/equip/EquipPops.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipCells.h"
#include "ui/character/equip/EquipTexts.h"

namespace {

// Null, with nothing shown, for a piece that is gone.
const CalcEquip* ShowPiece(gui::Component& window, int identityId) {
    const CalcEquip* piece = Calculation::I().GetEquip(identityId);
    window.Child<gui::Label>("equip")->SetIcon(piece ? piece->cfgEquip->Icon : "");
    window.Child<gui::Text>("txt_name")->SetText(piece ? piece->cfgEquip->Name() : "");
    return piece;
}

struct PropertySum {
    BonusType type;
    const TableEquipProp* row;
    double value;
};

// Folds one piece into the running sums, with one entry for each bonus type in the order of first
// appearance. The entry keeps the table row of the first property met, which later words the
// total: 5 from one piece and 3 from another become a single entry of 8.
void AddExtraProperties(const CalcEquip& piece, std::vector<PropertySum>& sums) {
    for (const CalcEquipProp& prop : piece.extraProps) {
        if (prop.propValue <= 0) continue;
        const auto sum = std::ranges::find(sums, prop.propType, &PropertySum::type);
        if (sum == sums.end())
            sums.push_back({prop.propType, prop.cfgProp, prop.propValue.ToDouble()});
        else
            sum->value += prop.propValue.ToDouble();
    }
}

}  // namespace

void SellEquipPop::OnInit() {
    AddButtonEvent("btn_close", &SellEquipPop::CloseSelf);
    AddButtonEvent("btn_ok", &SellEquipPop::OnClickBtnOk);
}

void SellEquipPop::OnClickBtnOk() {
    // The piece may have gone while the window was open, so it is looked up again and no order
    // goes out for a missing one. The empty list stands where the batch sale passes its qualities.
    if (Calculation::I().GetEquip(ParamOr<int>())) ActionUtil::EquipDelete(ParamOr<int>(), {});
    CloseSelf();
}

void SellEquipPop::OnShown() {
    const CalcEquip* piece = ShowPiece(*this, ParamOr<int>());
    if (!piece) return CloseSelf();
    const int price = Calculation::I().GetEquipPrice(piece->identityId);
    Child<gui::Text>("txt_desc")->SetText(BLocalization::Local("13_equip_SellEquipPop_desc", price));
}

void UnlockEquipPop::OnInit() {
    AddButtonEvent("btn_close", &UnlockEquipPop::CloseSelf);
    AddButtonEvent("btn_ok", &UnlockEquipPop::OnClickBtnOk);
}

void UnlockEquipPop::OnClickBtnOk() {
    ActionUtil::EquipSwitchLock(ParamOr<int>());
    CloseSelf();
}

void UnlockEquipPop::OnShown() {
    if (!ShowPiece(*this, ParamOr<int>())) CloseSelf();
}

void BatchSellEquipPop::OnInit() {
    _listQuality = Child<gui::List>("list_quality");
    _btnChoose = Child<gui::Button>("btn_choose");
    _listQuality->OnItemClick(this, &BatchSellEquipPop::RememberChoice);
    _btnChoose->OnClick(this, &BatchSellEquipPop::OnRefreshChooseEquipList);
    AddButtonEvent("btn_sell", &BatchSellEquipPop::OnSellChooseEquipList);
}

void BatchSellEquipPop::OnSellChooseEquipList() {
    // Here the qualities pick the pieces, and -1 stands where the single sale passes an identity.
    ActionUtil::EquipDelete(-1, ChosenQualities());
    CloseSelf();
}

void BatchSellEquipPop::OnShown() {
    const auto remembered = ParamOr<std::vector<int>>();
    // Qualities count from 1 and rows from 0, so a remembered 3 selects row 2. Rows that are not
    // remembered are cleared, which removes any selection left from an earlier showing.
    for (int i = 0; i < _listQuality->ItemCount(); ++i)
        _listQuality->SetSelected(i, std::ranges::count(remembered, i + 1) > 0);
    RefreshChooseAll();
}

// Gives each row the state of the button, so it chooses all or none, then stores the result like a
// click on a row.
void BatchSellEquipPop::OnRefreshChooseEquipList() {
    for (int i = 0; i < _listQuality->ItemCount(); ++i) _listQuality->SetSelected(i, _btnChoose->Selected());
    RememberChoice();
}

void BatchSellEquipPop::RememberChoice() {
    ActionUtil::ChangeSellQualityEquip(ChosenQualities());
    RefreshChooseAll();
}

// The button is on only while every row is chosen, so dropping a single row after choosing all
// turns it off.
void BatchSellEquipPop::RefreshChooseAll() {
    _btnChoose->SetSelected(std::ssize(ChosenQualities()) == _listQuality->ItemCount());
}

std::vector<int> BatchSellEquipPop::ChosenQualities() const {
    std::vector<int> qualities = _listQuality->SelectedIndices();
    // Rows 0 and 2 become qualities 1 and 3.
    for (int& quality : qualities) ++quality;
    return qualities;
}

void EquipInfoOverviewPop::OnShown() {
    auto* list = Child<gui::List>("list");
    const auto addTitle = [&](std::string_view key) {
        list->AddItemFromPool<gui::Label>(gui::List::Kind(1, gui::List::Named(key)), "ui://13_equip/OverviewTitle")
            ->SetTitleKey(key);
    };
    const auto addLine = [&](const std::string& text, bool summed) {
        auto* line = list->AddItemFromPool<gui::Label>(gui::List::Named(text));
        line->SetTitle(text);
        line->GetController("prop")->SetIndex(summed);
        return line;
    };

    list->RemoveChildrenToPool();
    addTitle("13_equip_EquipInfoOverviewPop_desc1");
    std::vector<PropertySum> sums;
    for (int position = 1; position <= equipPositions; ++position) {
        const CalcEquip* worn = Calculation::I().GetDressedEquip(position);
        gui::Label* line = addLine(
            worn ? EquipTexts::Property(worn->baseProp) : BLocalization::Local("13_equip_EquipInfoOverviewPop_desc2"),
            false);
        // Positions count from 1 and controller pages from 0. A bare position keeps its line and
        // shows the placeholder text.
        line->GetController("type")->SetIndex(position - 1);
        // The icon is set even when empty, because a pooled line may still carry the one from its
        // last use.
        line->SetIcon(worn ? worn->cfgEquip->Icon : "");
        if (worn) AddExtraProperties(*worn, sums);
    }
    if (!sums.empty()) addTitle("13_equip_EquipInfoOverviewPop_desc3");
    for (const PropertySum& sum : sums) addLine(EquipTexts::Property(*sum.row, sum.value), true);
    list->ScrollToStart();
}
