/*
 * Draws the parts of the equipment page: single pieces, rows of them, the details that unfold
 * below a row, and the strip of position tabs. They hold ids rather than pieces and ask
 * Calculation for the piece when a press or a finished animation needs it. Presses on cells and
 * tabs go out as events, which the page that owns the list answers, while the buttons of the
 * details call ActionUtil or open a window themselves.
 */
#include "ui/character/equip/EquipCells.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/ui/Portraits.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "model/features/account/CalcBase.h"
#include "model/features/suits/CalcSuitAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompEquip.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipNode.h"
#include "ui/character/equip/EquipTexts.h"

namespace {

// The values are page indexes of the "dressed" controller, so their order has to follow its pages.
enum DressedPage { Plain, Worn, Locked };

bool CanRefine(const CalcEquip& piece) { return piece.cfgEquip->Quality > 1; }

}  // namespace

void EquipCell::OnConstruct() {
    // A press must not toggle the selection by itself: the owner of the cells decides which one is
    // selected.
    SetChangeOnClick(false);
    OnClick(this, &EquipCell::OnClickEquip);
}

void EquipCell::RefreshInfo(const CalcEquip& piece, int row) {
    // Setting the pages now would cut into the padlock animation; PlayLockAni refreshes the cell
    // when it ends.
    if (GetTransition("lock")->Playing() || GetTransition("unlock")->Playing()) return;
    identityId = piece.identityId;
    _curRow = row;

    const TableEquipment& kind = *piece.cfgEquip;
    SetIcon(kind.Icon);
    GetController("tips")->SetIndex(piece.isNew);
    // A suit piece of quality 5 takes page 5, an ordinary one page 4.
    GetController("color")->SetIndex(kind.IsSuit ? kind.Quality : kind.Quality - 1);
    // Being worn outranks being locked, so a piece that is both gets the Worn page.
    GetController("dressed")->SetIndex(piece.dressed ? Worn : piece.locked ? Locked : Plain);
    GetTransition("rest")->Play();
}

void EquipCell::PlayLockAni(const CalcEquip& piece) {
    // When locking, the page changes before the animation; when unlocking, it stays until the
    // refresh at the end.
    if (piece.locked && !piece.dressed) GetController("dressed")->SetIndex(Locked);
    GetTransition(piece.locked ? "unlock" : "lock")->Stop();
    GetTransition(piece.locked ? "lock" : "unlock")->Play(this, [this] {
        // Looked up again by id, since the piece may be gone when the animation ends.
        if (const CalcEquip* shown = Calculation::I().GetEquip(identityId)) RefreshInfo(*shown, _curRow);
    });
}

void EquipCell::MarkSeen() const {
    if (GetController("tips")->Index() == 1) ActionUtil::EquipLookLook(identityId);
}

void EquipCell::OnClickEquip() {
    MarkSeen();
    // The row goes along so that the listener can recognise a press that no longer fits the list.
    BEventMgr::I().dispatchEvent(UIEvent::OpenEquipInfo, EquipCellInfo{_curRow, identityId});
}

// Needs at least one piece, because the page is count - 1: four pieces select page 3. The returned
// span looks into the row's own cell list.
std::span<EquipCell* const> EquipRow::Show(std::span<CalcEquip* const> pieces, int row) {
    const size_t count = std::min(pieces.size(), EquipCount);
    GetController("num")->SetIndex(static_cast<int>(count) - 1);
    for (size_t i = 0; i < count; ++i) {
        _equipCellList[i]->SetSelected(false);
        _equipCellList[i]->RefreshInfo(*pieces[i], row);
    }
    return std::span(_equipCellList).first(count);
}

void EquipInfoNode::OnConstruct() {
    _openAni = GetTransition("open");
    _closeAni = GetTransition("close");
    OnPieceButton("btn_use", [](const CalcEquip& piece) {
        if (!piece.dressed) ActionUtil::EquipPutOn(piece.identityId);
    });
    OnPieceButton("btn_state", [](const CalcEquip& piece) { ActionUtil::EquipSwitchLock(piece.identityId); });
    OnPieceButton("btn_refine",
                  [](const CalcEquip& piece) { UIManager::I().ShowUI(UIId::RefineEquipPop, piece.identityId); });
    OnPieceButton("btn_remove", [](const CalcEquip& piece) {
        UIManager::I().ShowUI(piece.locked ? UIId::UnlockEquipPop : UIId::SellEquipPop, piece.identityId);
    });
}

// The piece is looked up at the press, so one wiring serves whichever piece is shown. The action
// is a plain function pointer, so a lambda passed here cannot capture anything.
void EquipInfoNode::OnPieceButton(std::string_view buttonName, void (*action)(const CalcEquip&)) {
    Child(buttonName)->OnClick(this, [this, action] {
        if (const CalcEquip* piece = Calculation::I().GetEquip(CurEquipIdentityId)) action(*piece);
    });
}

void EquipInfoNode::RefreshEquipInfo(int id) {
    const CalcEquip* piece = Calculation::I().GetEquip(id);
    // For an unknown id the old texts stay, but the id becomes 0, so the buttons no longer act on
    // the former piece.
    CurEquipIdentityId = piece ? id : 0;
    if (!piece) return;

    Child<gui::Text>("txt_name")->SetText(piece->cfgEquip->Name());
    Child<gui::Text>("txt_lv")->SetText(EquipTexts::Level(piece->level));
    Child<gui::Text>("txt_desc1")->SetText(EquipTexts::Property(piece->baseProp));
    // Unused lines are blanked: with one extra property, txt_desc2 shows it while txt_desc3 and
    // txt_desc4 are emptied.
    for (size_t i = 0; i < 3; ++i) {
        Child<gui::Text>(Format("txt_desc{0}", i + 2))
            ->SetText(i < piece->extraProps.size() ? EquipTexts::Property(piece->extraProps[i]) : "");
    }
    GetController("btn")->SetIndex(piece->dressed);
    GetController("color")->SetIndex(piece->cfgEquip->Quality - 1);
    Child<gui::Button>("btn_state")->SetSelected(piece->locked);
    Child("btn_refine")->SetVisible(CanRefine(*piece));
}

void EquipInfoNode::PlayOpenAni(std::function<void()> onEnd) {
    _closeAni->Stop();
    _openAni->Play(this, [onEnd] { onEnd(); });
}

void EquipInfoNode::PlayCloseAni(std::function<void()> onEnd) {
    _openAni->Stop();
    _closeAni->Play(this, [onEnd] { onEnd(); });
}

void EquipInfoNode::ResetNodeState() {
    // Playing and finishing at once jumps to the opened state without showing the movement.
    _openAni->Play();
    _openAni->Finish();
}

void EquipTypeNode::OnConstruct() {
    _listType = Child<gui::List>("list_type");
    // Tabs count from 0 and positions from 1, so the first tab asks for position 1.
    _listType->OnItemClick(this, [](int index) { BEventMgr::I().dispatchEvent(UIEvent::ChangeEquipTab, index + 1); });
    Child("btn_head")->OnClick(this, [] { UIManager::I().ShowUI(UIId::EquipInfoOverviewPop); });
    Child("btn_suit")->OnClick(this, [] {
        UIManager::I().ShowUI(UIId::SuitPop, PlayerUtil::I().GetComp<CompEquip>()->GetLastChooseTabIndex());
    });
}

void EquipTypeNode::RefreshBtnIcon() {
    for (int position = 1; position <= equipPositions; ++position) {
        const CalcEquip* worn = Calculation::I().GetDressedEquip(position);
        Tab(position)->SetIcon(worn ? worn->cfgEquip->Icon : "");
        // Empty positions 1 to 4 use pages 0 to 3, one each; page 4 serves a worn piece at any
        // position.
        Tab(position)->GetController("type")->SetIndex(worn ? equipPositions : position - 1);
    }
}

void EquipTypeNode::RefreshEquipTips() {
    for (int position = 1; position <= equipPositions; ++position) {
        const int fresh = TipMgr::I().GetInnerPageTipCount(EquipNode::InnerPageOf(position));
        Tab(position)->GetController("tips")->SetIndex(fresh > 0);
    }
    const std::vector<CalcSuit*>& suits = Calculation::I().Suit.AllSuits;
    Child<gui::Button>("btn_suit")->GetController("tips")->SetIndex(std::ranges::any_of(suits, &CalcSuit::NeedNotice));
}

void EquipTypeNode::UpdateHead() { Child<gui::Button>("btn_head")->SetIcon(OwnPortraitIcon()); }
