/*
 * Keeps a virtual list of companion rows in step with the strip of heads above it. _calcHeroes
 * holds the heroes in row order, and row i draws entry i, so the vector and the list's item count
 * have to change together. Scrolling the rows sends the first hero in view to the strip by event,
 * while ScrollItemToView goes the other way and mutes that event until the scroll ends. Game
 * events refresh the rows that exist at that moment and leave the others to the renderer.
 */
#include "ui/character/role/FriendNode.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/PlayerUtil.h"
#include "ui/character/role/FriendCell2.h"
#include "ui/character/role/FriendHandbookCell.h"
#include "ui/character/role/FriendOffer.h"

namespace {

std::vector<CalcHero*> GetCanShowFriendList() {
    std::vector<CalcHero*> heroes = Calculation::I().Heros.GetHeroList();
    // Filtered before sorting, so that the hidden heroes cannot decide how SortHeroList turns the
    // order.
    std::erase_if(heroes, [](const CalcHero* hero) { return !PlayerUtil::I().IsHeroVisible(hero->intId); });
    SortHeroList(heroes);
    return heroes;
}

}  // namespace

void FriendNode::OnConstruct() {
    _friendHandbookCell = Child<FriendHandbookCell>("handbook");
    _list = Child<gui::List>("list_friend");
    _list->SetDeceleration(0.9f);
    _list->SetVirtual();
    // Both callbacks index _calcHeroes when they are called, so the item count must not run ahead
    // of the vector.
    _list->SetItemRenderer<FriendCell2>([this](int i) { return _calcHeroes[i]->intId; },
                                        [this](FriendCell2& row, int i) { row.SetHero(*_calcHeroes[i]); });
    _list->OnScroll(this, &FriendNode::OnMoveHandbookList);
    _list->OnScrollEnd(this, [this] {
        // Reported before the flag is cleared, so that the end of a scroll the strip asked for
        // sends no echo either.
        OnMoveHandbookList();
        _isChangeList = false;
    });
}

void FriendNode::ForEachRow(auto visit) {
    for (int i = 0; i < _list->ItemCount(); ++i) {
        // Rows without a widget are skipped; the renderer fills them from the model when they
        // scroll in.
        if (auto* row = _list->ItemAt<FriendCell2>(i)) visit(*row);
    }
}

void FriendNode::OnShow() {
    ClearList();
    _friendHandbookCell->ResetCurPage();
}

void FriendNode::ClearList() {
    // The count goes to zero before the vector empties, or the renderer could ask for a hero that
    // is gone.
    _list->SetItemCount(0);
    _calcHeroes.clear();
}

void FriendNode::SetDefaultList() {
    _isChangeList = false;
    // Has to run before SetDefaultFriendList, which empties the old list that this reads.
    OnChangeTabSortCalcHero();
    _friendHandbookCell->SetDefaultList();
    SetDefaultFriendList();
}

void FriendNode::SetDefaultFriendList() {
    ClearList();
    // The full rebuild takes in whoever was waiting.
    _newcomersWaiting = false;
    _calcHeroes = GetCanShowFriendList();
    _list->SetItemCount(static_cast<int>(_calcHeroes.size()));
    _list->ScrollToStart();
    OnMoveHandbookList();
}

void FriendNode::AddNewcomers() {
    // Rows in a short list would have to move down to make room; the newcomer's head in the strip says it is there.
    if (!_calcHeroes.empty() && _list->MaxScroll() <= 0) {
        _newcomersWaiting = true;
        return;
    }
    InsertNewcomers();
}

void FriendNode::InsertNewcomers() {
    _newcomersWaiting = false;
    std::vector<CalcHero*> heroes = GetCanShowFriendList();
    // Where the heroes new here come in: runs of (index, count) in the new order. The rows stay only if the heroes
    // listed already keep their order.
    std::vector<std::pair<int, int>> arrivals;
    // Counts the listed heroes met again in the same order. With 5, 3 listed and 6, 5, 4, 3 now
    // due, 6 and 4 become the runs (0, 1) and (2, 1), and kept reaches 2. Had 7 and 6 come in
    // together on top, they would share the run (0, 2).
    size_t kept = 0;
    for (size_t i = 0; i < heroes.size(); ++i) {
        if (kept < _calcHeroes.size() && heroes[i] == _calcHeroes[kept]) {
            ++kept;
        } else if (!arrivals.empty() && arrivals.back().first + arrivals.back().second == static_cast<int>(i)) {
            ++arrivals.back().second;
        } else {
            arrivals.emplace_back(static_cast<int>(i), 1);
        }
    }
    // A listed hero has moved or left, so the rows cannot be kept. From 5, 3 to 3, 5 only the 5 is
    // matched, kept stops at 1, and the list is rebuilt from its start.
    if (_calcHeroes.empty() || kept < _calcHeroes.size()) return SetDefaultFriendList();

    // The list keeps its place, so that a press lands on the row the player aimed at.
    _calcHeroes = std::move(heroes);
    // Indexes are in the new order and ascending, so earlier inserts have already put later ones
    // right: 5, 3 becomes 6, 5, 3 and then 6, 5, 4, 3. The vector is replaced first because the
    // renderer reads it.
    for (const auto& [index, count] : arrivals) _list->InsertItems(index, count);
    OnMoveHandbookList();
}

// The rows in view stay where they were while the pointer is over them; away from it, the list glides down to show
// the newcomers above, where the player sees it move.
void FriendNode::LetNewcomersIn() {
    if (_newcomersWaiting) InsertNewcomers();
}

void FriendNode::OnChangeTabSortCalcHero() {
    const BigNumber gold = Calculation::I().CurrentCacheGold();
    for (const CalcHero* hero : _calcHeroes) {
        // Takes heroes due for rebirth whose cost the gold covers, and passes over those already
        // marked showToListTop.
        if (hero->NeedReborn() && !hero->showToListTop && gold >= hero->GetRebornCost(hero->rebornLevel))
            ActionUtil::RecordHeroRebornState(hero->intId);
    }
}

void FriendNode::RefreshList() {
    // Goes first, so that rows added here are refreshed with the rest.
    LetNewcomersIn();
    ForEachRow([](FriendCell2& row) { row.RefreshProperty(); });
    _friendHandbookCell->SetDefaultList();
}

void FriendNode::OnCashChange(const BigNumber& gold) {
    ForEachRow([&](FriendCell2& row) { row.RefreshWithGoldChange(gold); });
    // This can scroll the list to its end while the Hero_Unlock arrow is wanted.
    RefreshGuideArrow();
}

void FriendNode::OnDamageChange() {
    ForEachRow([](FriendCell2& row) { row.RefreshDps(); });
}

void FriendNode::OnHeroUnlock(int heroId) {
    OnHeroUpgrade(heroId);
    _friendHandbookCell->SetDefaultList();
}

void FriendNode::OnHeroUpgrade(int heroId) {
    if (auto* row = RefreshRow(heroId, Calculation::I().CurHeroAddLevel())) row->PlayUpgradeAni();
}

void FriendNode::OnHeroEvolve(int heroId) {
    if (auto* row = RefreshRow(heroId)) row->PlayUpgradeAni();
}

void FriendNode::OnHeroReborn(int heroId) {
    // A rebirth plays the evolve animation, while an evolve shares the upgrade's.
    if (auto* row = RefreshRow(heroId)) row->PlayEvolveAni();
}

void FriendNode::OnSkillUnlock(int heroId, int skillId) {
    if (auto* row = RefreshRow(heroId)) row->PlaySKillTip(skillId, *Child<gui::Component>("skill_tip"));
}

FriendCell2* FriendNode::RefreshRow(int heroId, int upLvs) {
    auto* row = _list->ItemAt<FriendCell2>(IndexOf(heroId));
    if (row) row->RefreshProperty(upLvs);
    // Runs even when the hero has no row in view: the gold or the level step's offer may have
    // changed for the other rows too.
    if (IsShown()) OnCashChange(Calculation::I().CurrentCacheGold());
    return row;
}

int FriendNode::IndexOf(int heroId) const {
    const auto found = std::ranges::find(_calcHeroes, heroId, &CalcHero::intId);
    return found == _calcHeroes.end() ? -1 : static_cast<int>(found - _calcHeroes.begin());
}

void FriendNode::OnFuncOpen(FuncType function) {
    if (function == FuncType::HeroBook || function == FuncType::Wanted) _friendHandbookCell->SetDefaultList();
}

void FriendNode::ScrollItemToView(int heroId) {
    if (IndexOf(heroId) < 0) LetNewcomersIn();
    // Looked up again, because letting the newcomers in shifts the indexes.
    const int index = IndexOf(heroId);
    if (index < 0) return;
    _list->ScrollToItem(index, true, true);
    _list->CountAsPlayers();
    // Set only if the list really moves. A row already in place starts no scroll, so no scroll end
    // would come to clear the flag, and the strip would stop following.
    _isChangeList = _list->Scrolling();
    // The strip is turned directly, since its event is muted during the scroll.
    _friendHandbookCell->ScrollItem(heroId);
}

void FriendNode::OnMoveHandbookList() {
    const int first = _list->FirstIndexInView();
    if (_isChangeList || first < 0 || first >= std::ssize(_calcHeroes)) return;
    BEventMgr::I().dispatchEvent(UIEvent::MoveHandbookFriendList, _calcHeroes[first]->intId);
}

// From below, where the list ends: above the companion stand the portraits, not what the step wants pressed.
void FriendNode::RefreshGuideArrow() {
    if (Calculation::I().CheckGuideArrowAble(GuideArrowType::Hero_Unlock)) _list->ScrollToEnd();
    // Read after the scroll to the end, which brings the last row into view. Without a row the
    // arrow gets a null target.
    const auto* last = _list->ItemAt<FriendCell2>(_list->ItemCount() - 1);
    GuideArrowManager::I().RefreshArrow(GuideArrowType::Hero_Unlock, last ? last->BtnUpgrade : nullptr, _list,
                                        GuideArrowDir::Up);
    _friendHandbookCell->RefreshGuideArrow();
    GetController("guide")->SetIndex(Calculation::I().CheckGuideArrowAble(GuideArrowType::Hero_Book) ||
                                     Calculation::I().CheckGuideArrowAble(GuideArrowType::Hero_Wanted));
}

void FriendNode::HideGuideArrows() {
    GuideArrowManager::I().HideArrow(GuideArrowType::Hero_Unlock);
    _friendHandbookCell->HideGuideArrows();
}
