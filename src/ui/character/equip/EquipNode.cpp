/*
 * Shows the bag for one equipment position at a time as rows of cells, with at most one details
 * node unfolded under a row. Events drive it: ShowUp starts listening, HideDown and OnHide stop,
 * and most changes to the bag lead to RefreshEquipList, which rebuilds the rows. The vector of
 * cells and _infoNode describe what the list currently holds, so they have to change together with
 * it. ShowEquipInfo decides what a press does to the details and SetEquipInfoNode places them. The
 * tutorial arrow is worked out again whenever either of them changes.
 */
#include "ui/character/equip/EquipNode.h"

#include <algorithm>
#include <tuple>

#include "app/Screen.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompEquip.h"
#include "tables/Tables.h"
#include "ui/character/equip/EquipCells.h"

namespace {

// What is worn comes first, then the best.
std::vector<CalcEquip*> PiecesAt(int position) {
    // A copy, so filtering and sorting leave the model's own order alone.
    std::vector<CalcEquip*> pieces = Calculation::I().GetBagEquipList();
    std::erase_if(pieces, [=](const CalcEquip* piece) { return piece->cfgEquip->Position != position; });
    std::ranges::stable_sort(pieces, std::greater{}, [](const CalcEquip* piece) {
        // Compared from left to right, highest first: a worn piece of quality 1 still comes before
        // an unworn one of quality 5. Pieces equal in all four keep their order from the bag.
        return std::tuple(piece->dressed, piece->cfgEquip->Quality, piece->level, piece->cfgId);
    });
    return pieces;
}

// 0 for an empty bag.
int FirstPositionInBag() {
    const std::vector<CalcEquip*> bag = Calculation::I().GetBagEquipList();
    const auto positionOf = [](const CalcEquip* piece) { return piece->cfgEquip->Position; };
    // For pieces at positions 3, 2 and 4 this gives 2. The check for an empty bag has to come
    // first, since std::ranges::min needs at least one element.
    return bag.empty() ? 0 : positionOf(std::ranges::min(bag, {}, positionOf));
}

}  // namespace

MainUIInnerPage EquipNode::InnerPageOf(int position) {
    // Counts on the inner pages for equipment following each other in the enum: position 1 is
    // Equip_1 and position 3 is two after it.
    return static_cast<MainUIInnerPage>(static_cast<int>(MainUIInnerPage::Equip_1) + position - 1);
}

void EquipNode::OnConstruct() {
    _list = Child<gui::List>("list_arms");
    _equipTypeNode = Child<EquipTypeNode>("equip_node");
    Child("btn_sell")->OnClick(this, [] {
        UIManager::I().ShowUI(UIId::BatchSellEquipPop, PlayerUtil::I().GetComp<CompEquip>()->GetSellQualityList());
    });
}

void EquipNode::AddEvent() {
    // These events rebuild the whole list, while changes to the coins or the size of the bag only
    // redo the labels.
    for (const auto event : {UserEvent::EquipDelete, UserEvent::EquipRandProp, UserEvent::RecieveMapEquip,
                             UserEvent::RecieveMultipleMapEquip})
        Listen(event, &EquipNode::RefreshEquipList);
    Listen(UserEvent::EquipPutOn, &EquipNode::EquipPutOn);
    Listen(UserEvent::EquipCoinChange, &EquipNode::RefreshLabelInfo);
    Listen(UserEvent::ChangeHeadPortrait, [this] { _equipTypeNode->UpdateHead(); });
    Listen(UserEvent::ClearSuitNotice, [this] { _equipTypeNode->RefreshEquipTips(); });
    Listen(UIEvent::EquipBagMaxChange, &EquipNode::RefreshLabelInfo);
    Listen(UIEvent::UpdateEquipment, &EquipNode::UpdateEquipment);
    Listen(UIEvent::UnlockEquip, &EquipNode::OnUnlockEquip);
    Listen(UIEvent::ChangeEquipTab, &EquipNode::OnChangeEquipType);
    Listen(UIEvent::OpenEquipInfo,
           [this](const EquipCellInfo& cell) { ShowEquipInfo(cell.cellRow, cell.equipIdentityId, true); });
}

void EquipNode::ShowUp(const JumpToShopInfo*) {
    AddEvent();
    // Details left open when the page was last shown are not carried over: the page opens on its first piece.
    if (_infoNode) RemoveEquipInfoNode();
    // Has to follow the removal above, because the rebuild would otherwise open the same details
    // again.
    RefreshEquipList();
    _equipTypeNode->UpdateHead();
    // Comes last because it needs the new cells. Details still open on the first piece would be
    // folded away by it.
    OpenFirstEquipInfoNode();
}

void EquipNode::HideDown() {
    // Leaving the page counts as having seen every piece on the current tab.
    LookCurrentPageEquips();
    StopListening();
}

void EquipNode::OnHide() {
    StopListening();
    _equipTypeNode->OnHide();
    // The next showing starts on the first tab again.
    _curPosition = 1;
}

void EquipNode::OnTipEventChange(const UITipParam&) { _equipTypeNode->RefreshEquipTips(); }

void EquipNode::SetDefaultEquipList() {
    // The details the player has open stay open under their piece, wherever the refill puts it.
    const int openPiece = _infoNode && !_infoNode->IsClosing() ? _infoNode->CurEquipIdentityId : 0;
    // This also takes away the details node, so the pointers to it and to the old cells are
    // dropped at once.
    _list->RemoveChildrenToPool();
    _infoNode = nullptr;
    cells.clear();

    const std::vector<CalcEquip*> pieces = PiecesAt(_curPosition);
    // The number of cells so far is also the index of the next piece: 14 pieces fill rows of 6, 6
    // and 2. Each row takes at least one piece, so the loop ends.
    for (int row = 0; cells.size() < pieces.size(); ++row) {
        auto* line = _list->AddItemFromPool<EquipRow>(gui::List::Kind(1, row));
        const auto shown = line->Show(std::span(pieces).subspan(cells.size()), row);
        // A row is known by the first piece it shows.
        if (!shown.empty()) _list->SetItemKey(*line, gui::List::Kind(1, shown.front()->IdentityId()));
        cells.insert(cells.end(), shown.begin(), shown.end());
    }
    GetController("empty")->SetIndex(pieces.empty());
    // The piece may have been sold or may belong to another tab; then it has no cell here and its
    // details stay closed.
    const EquipCell* open = openPiece ? GetEquipCell(openPiece) : nullptr;
    if (!open) return;
    _infoNode = _list->AddItemFromPool<EquipInfoNode>(gui::List::Kind(2, 0), FGUIConfig::GetCompUrl<EquipInfoNode>());
    // The list holds only rows at this point, so row 1 is child 1 and its details become child 2.
    _list->SetChildIndex(_infoNode, open->Row() + 1);
    _infoNode->CurRow = open->Row() + 1;
    _infoNode->RefreshEquipInfo(openPiece);
    _infoNode->ResetNodeState();
    SelectOnly(openPiece);
}

void EquipNode::RefreshEquipList() {
    _equipTypeNode->RefreshBtnIcon();
    _equipTypeNode->RefreshEquipTips();
    SetDefaultEquipList();
    RefreshLabelInfo();
    // Last, because the arrow points at the cells or the details that were just rebuilt.
    RefreshGuideArrow();
}

void EquipNode::RefreshLabelInfo() {
    const Calculation& calc = Calculation::I();
    const int held = calc.GetBagEquipCount(), capacity = calc.EquipBagMax();
    Child<gui::Label>("label_point")->SetTitle(NumberFormatter::MinifyFormat(calc.CurrentEquipCoin(), 3));
    // The image shows the free part: 45 pieces in a bag for 60 give 1 - 0.75 = 0.25.
    Child<gui::Image>("icon_volume")->SetFillAmount(1 - static_cast<float>(held) / static_cast<float>(capacity));

    auto* volume = Child<gui::Label>("label_volume");
    volume->SetTitle(Format("{0}/{1}", held, capacity));
    volume->GetController("full")->SetIndex(held >= capacity);
    gui::Transition* warning = volume->GetTransition("t0");
    // The warning loops while the bag is full and is brought to its end once there is room again.
    held >= capacity ? warning->Loop() : warning->Finish();
}

void EquipNode::LookCurrentPageEquips() {
    for (const EquipCell* cell : cells) cell->MarkSeen();
}

EquipCell* EquipNode::GetEquipCell(int identityId) const {
    const auto found = std::ranges::find(cells, identityId, &EquipCell::IdentityId);
    return found == cells.end() ? nullptr : *found;
}

EquipCell* EquipNode::WornCell() const {
    const CalcEquip* worn = Calculation::I().GetDressedEquip(_curPosition);
    return worn ? GetEquipCell(worn->identityId) : nullptr;
}

// Pressing the piece whose details are open folds them away. A piece in another row lets the old
// details close before they open in the new place. A piece in the same row, or a call without
// animation, swaps the contents at once.
void EquipNode::ShowEquipInfo(int rowIdx, int uniqueId, bool playAni) {
    // The list may have been rebuilt since the tap.
    const EquipCell* cell = GetEquipCell(uniqueId);
    if (!cell || cell->Row() != rowIdx) return;

    // Details that are still folding are removed now, so that the press is handled as if none were
    // open.
    if (_infoNode && _infoNode->IsClosing()) RemoveEquipInfoNode();
    if (!_infoNode) return SetEquipInfoNode(rowIdx, uniqueId, playAni);

    if (_infoNode->CurEquipIdentityId == uniqueId) {
        SelectOnly(0);
        playAni ? _infoNode->PlayCloseAni([this] { RemoveEquipInfoNode(); }) : RemoveEquipInfoNode();
    } else if (playAni && _infoNode->CurRow != rowIdx + 1) {
        SelectOnly(uniqueId);
        // The new piece is selected right away, but its details wait until the old ones have
        // closed.
        _infoNode->PlayCloseAni([=, this] { SetEquipInfoNode(rowIdx, uniqueId, true); });
    } else {
        SetEquipInfoNode(rowIdx, uniqueId, false);
    }
}

void EquipNode::SetEquipInfoNode(int rowIdx, int uniqueId, bool playAni) {
    // A node that is already in the list is moved and filled again, so there is never a second
    // one.
    if (!_infoNode)
        _infoNode =
            _list->AddItemFromPool<EquipInfoNode>(gui::List::Kind(2, 0), FGUIConfig::GetCompUrl<EquipInfoNode>());
    // Row indexes do not count the details, and the node stands right after its row, so the rows
    // up to rowIdx keep child indexes equal to their own.
    _list->SetChildIndex(_infoNode, rowIdx + 1);
    _infoNode->CurRow = rowIdx + 1;
    _infoNode->RefreshEquipInfo(uniqueId);
    SelectOnly(uniqueId);
    RefreshGuideArrow();

    // A row whose top is above the visible part is scrolled to itself; otherwise the list scrolls
    // to the details. With a row at 200 and the list scrolled to 300, the row is the target. With
    // animation this waits until the details have opened.
    const auto bringIntoView = [this, rowIdx] {
        const bool rowIsCutOff = _list->ChildAt(rowIdx)->Y() < _list->ScrollPosition();
        _list->ScrollToItem(rowIsCutOff ? rowIdx : rowIdx + 1, true);
    };
    if (playAni) return _infoNode->PlayOpenAni(bringIntoView);
    _infoNode->ResetNodeState();
    bringIntoView();
}

void EquipNode::RemoveEquipInfoNode() {
    // The pointer is cleared before RefreshGuideArrow runs, which would otherwise point at a
    // button of the removed node.
    _list->RemoveChildToPool(std::exchange(_infoNode, nullptr));
    RefreshGuideArrow();
}

// Not before the tutorial has had the player open one.
void EquipNode::OpenFirstEquipInfoNode() {
    if (!cells.empty() && Calculation::I().IsGuideFinished(GuideType::EquipPutOn))
        ShowEquipInfo(0, cells.front()->IdentityId(), false);
}

// Passing 0 leaves no cell selected.
void EquipNode::SelectOnly(int identityId) {
    for (EquipCell* cell : cells) cell->SetSelected(cell->IdentityId() == identityId);
}

void EquipNode::OnChangeEquipType(int position) {
    // Pressing the current tab again opens or folds the details of the piece worn there, and does
    // nothing if none is worn.
    if (position == _curPosition) {
        if (const EquipCell* worn = WornCell()) ShowEquipInfo(worn->Row(), worn->IdentityId(), true);
        return;
    }
    // Has to run while the cells still show the old tab. The hide event also goes out before
    // _curPosition changes, and the show event only once the new list stands.
    LookCurrentPageEquips();
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, InnerPageType());
    _curPosition = position;
    RefreshEquipList();
    _list->ScrollToStart();
    // The details wait for a press: opened by the page, the first piece's would be folded away by the very press that
    // the player aimed at it.
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, InnerPageType());
}

void EquipNode::EquipPutOn() {
    RefreshEquipList();
    if (const EquipCell* worn = WornCell()) {
        worn->GetTransition("t1")->Play();
        // ShowEquipInfo would not do here: if the rebuild had kept these details open, it would
        // fold them away.
        SetEquipInfoNode(worn->Row(), worn->IdentityId(), false);
    }
}

void EquipNode::OnUnlockEquip(int identityId) {
    const CalcEquip* piece = Calculation::I().GetEquip(identityId);
    // The animation starts before the update, so that UpdateEquipment leaves the cell alone while
    // the padlock moves and refreshes only the details. The cell catches up when the animation
    // ends.
    if (EquipCell* cell = GetEquipCell(identityId); cell && piece) cell->PlayLockAni(*piece);
    UpdateEquipment(identityId);
    if (_infoNode && _infoNode->CurEquipIdentityId == identityId) _infoNode->GetTransition("t0")->Play();
}

void EquipNode::UpdateEquipment(int identityId) {
    const CalcEquip* piece = Calculation::I().GetEquip(identityId);
    // Pieces for other positions have no cell on this tab, so there is nothing to redraw.
    if (!piece || piece->cfgEquip->Position != _curPosition) return;

    EquipCell* cell = GetEquipCell(identityId);
    // A piece that belongs here but has no cell yet needs a full rebuild. One that has a cell is
    // redrawn where it stands and is not sorted anew.
    if (!cell) return RefreshEquipList();
    cell->RefreshInfo(*piece, cell->Row());
    if (_infoNode && _infoNode->CurEquipIdentityId == identityId) _infoNode->RefreshEquipInfo(identityId);
}

void EquipNode::HideGuideArrows() {
    for (const auto arrow :
         {GuideArrowType::EquipTab_Position, GuideArrowType::EquipTab_Cell, GuideArrowType::EquipTab_BtnPutOn})
        GuideArrowManager::I().HideArrow(arrow);
}

// Clear of the tabs above the list and of the other pieces, so that it points at this one alone.
void EquipNode::PointAtFirstCell() {
    GuideArrowManager& arrows = GuideArrowManager::I();
    // Needs at least one cell; RefreshGuideArrow checks that before calling.
    arrows.AddArrow(GuideArrowType::EquipTab_Cell, cells.front(), _list);
    GuideArrow* arrow = arrows.GetShowingArrow(GuideArrowType::EquipTab_Cell);
    // No arrow may be showing even after AddArrow, and then there is nothing to keep clear.
    if (!arrow) return;
    std::vector<gui::Widget*> neighbours(cells.begin() + 1, cells.end());
    neighbours.push_back(_equipTypeNode);
    arrow->KeepClearOf(std::move(neighbours));
}

void EquipNode::RefreshGuideArrow() {
    // Hiding all three first leaves at most one arrow for the step the player has reached.
    HideGuideArrows();
    if (!Calculation::I().IsGuiding(GuideType::EquipPutOn)) return;

    GuideArrowManager& arrows = GuideArrowManager::I();
    // The steps are tested from last to first. Open details point at the button for putting on,
    // otherwise the first cell is shown, and a tab without pieces points at the lowest position
    // that has some. For an empty bag that position is 0, for which Tab gives null, so no arrow
    // appears.
    if (_infoNode)
        arrows.AddArrow(GuideArrowType::EquipTab_BtnPutOn, _infoNode->Child("btn_use"), _list);
    else if (!cells.empty())
        PointAtFirstCell();
    else if (gui::Button* tab = _equipTypeNode->Tab(FirstPositionInBag()))
        arrows.AddArrow(GuideArrowType::EquipTab_Position, tab);
}
