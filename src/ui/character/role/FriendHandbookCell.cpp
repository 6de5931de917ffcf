/*
 * Shows a strip of hero heads in pages of seven between two buttons, one for the handbook and one
 * for the bounties. SetDefaultList refills the heads and both buttons from the model. Arrows,
 * swipes, ScrollItem and ResetCurPage all end in ShowPage, the one place that changes the current
 * page. A pressed head moves nothing itself: it sends its hero's id out as an event.
 */
#include "ui/character/role/FriendHandbookCell.h"

#include <cmath>

#include "app/Screen.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "config/ResUtil.h"
#include "contracts/SaveRecords.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/main/HudCommon.h"

namespace {

constexpr float SwipeDistance = 100;

// A locked one can still be pressed, to hear when it opens.
void ShowFunction(gui::Button& button, FuncType function, bool hasNews) {
    const bool open = Calculation::I().CheckFuncOpen(function);
    button.GetController("lock")->SetIndex(!open);
    // A function still closed shows no news mark, whatever hasNews says.
    button.GetController("tips")->SetIndex(open && hasNews);
}

}  // namespace

void BtnFriendHandbook::OnConstruct() {
    // The id is read when the press comes, so a head refilled with another hero sends the new one.
    OnClick(this, [this] { BEventMgr::I().dispatchEvent(UIEvent::MoveFriendList, CurHeroId); });
}

void BtnFriendHandbook::SetInfo(const TableHero& hero, bool unlocked, bool touchable) {
    CurHeroId = hero.ID;
    SetIcon(hero.Icon);
    SetTouchable(touchable);
    GetController("unlock")->SetIndex(unlocked);
}

void BtnFriendHandbook::SetPlaceholder() {
    // Going through SetInfo overwrites the id, icon and lock look that a reused head may still
    // carry, and turns its touch off.
    TableHero nobody;
    nobody.Icon = ResUtil::I().NextHeroRes;
    SetInfo(nobody, false, false);
}

void FriendHandbookCell::OnConstruct() {
    _list = Child<gui::List>("list");
    _btnHandbook = Child<gui::Button>("btn_handbook");
    _btnReward = Child<gui::Button>("btn_reward");
    _btnHandbook->OnClick(this, &FriendHandbookCell::OpenHandbook);
    _btnReward->OnClick(this, &FriendHandbookCell::OpenWanted);
    Child("btn_last")->OnClick(this, [this] { ChangeList(false); });
    Child("btn_next")->OnClick(this, [this] { ChangeList(true); });
    _list->OnTouchBegin(this, [this](gui::Event& event) { _clickPosX = event.position.x; });
    _list->OnTouchEnd(this, &FriendHandbookCell::OnSwipeEnd);
}

void FriendHandbookCell::SetDefaultList() {
    Calculation& model = Calculation::I();
    const NewHeroInfo& newcomer = model.Heros.NewHeroInfo();
    ShowFunction(*_btnHandbook, FuncType::HeroBook, newcomer.HeroId > 0 && !newcomer.IsOpen);
    ShowFunction(*_btnReward, FuncType::Wanted, model.WantedTipAble());

    const auto heroes = DataCache::GetTableDataList<TableHero>(
        [](const TableHero& row) { return row.CalculateLevel > 0 && row.Opened == 1; });
    // Rounded up to full pages, since ShowPage scrolls by whole pages: 15 heroes give (15 + 6) / 7
    // * 7 = 21 places, six of them placeholders, while 14 stay 14 and none stay none.
    const size_t wholePages = (heroes.size() + Column - 1) / Column * Column;
    _list->Fill<BtnFriendHandbook>(
        wholePages,
        [&](int i) {
            const auto at = static_cast<size_t>(i);
            // A placeholder has no hero id, so its key is made from its index.
            return at < heroes.size() ? heroes[at]->ID : gui::List::Kind(1, i);
        },
        [&](BtnFriendHandbook& head, size_t i) {
            if (i >= heroes.size()) return head.SetPlaceholder();
            const int id = heroes[i]->ID;
            // The head can be pressed under the same visibility test that FriendNode uses to list
            // its rows.
            head.SetInfo(*heroes[i], model.GetHeroInfo(id)->IsUnlocked(), PlayerUtil::I().IsHeroVisible(id));
        });
}

// Looks through the heads for the id; without a match, selection and page stay as they are. Index
// 9 lies on page 9 / 7 = 1.
void FriendHandbookCell::ScrollItem(int heroId) {
    for (int i = 0; i < _list->ItemCount(); ++i) {
        if (_list->ItemAt<BtnFriendHandbook>(i)->CurHeroId != heroId) continue;
        _list->SetSelectedIndex(i);
        ShowPage(i / Column);
    }
}

void FriendHandbookCell::ChangeList(bool isNext) {
    const int pages = _list->ItemCount() / Column;
    // Wraps at both ends: with three pages, back from page 0 is (0 + 2) % 3 = 2, and on from page
    // 2 is 3 % 3 = 0. Adding pages - 1 keeps the sum from going negative, and the test keeps an
    // empty list from dividing by zero.
    if (pages > 0) ShowPage((_curPageIndex + (isNext ? 1 : pages - 1)) % pages);
}

void FriendHandbookCell::ShowPage(int page) {
    _curPageIndex = page;
    if (_list->ItemCount() > 0) _list->ScrollToItem(page * Column, false, true);
}

void FriendHandbookCell::OnSwipeEnd(gui::Event& event) {
    const float travel = event.position.x - _clickPosX;
    // A drag from 300 to 180 travels -120 and turns to the next page; a rightward one turns back.
    // Anything under SwipeDistance leaves the page alone.
    if (std::abs(travel) >= SwipeDistance) ChangeList(travel < 0);
}

void FriendHandbookCell::RefreshWantedTipState(int count) { ShowFunction(*_btnReward, FuncType::Wanted, count > 0); }

void FriendHandbookCell::OpenHandbook() {
    if (!hud::IsOpen(FuncType::HeroBook)) return UIManager::I().ShowTip(hud::WhenItOpens(FuncType::HeroBook));
    // The mark goes at the press, without waiting for a refill; the next SetDefaultList works it
    // out from the model again.
    _btnHandbook->GetController("tips")->SetIndex(0);
    UIManager::I().ShowUI(UIId::HandbookPop, HandbookPopParam{Calculation::I().GetHandbookList()});
}

void FriendHandbookCell::OpenWanted() {
    if (!hud::IsOpen(FuncType::Wanted)) return UIManager::I().ShowTip(hud::WhenItOpens(FuncType::Wanted));
    // The hide has to go out first: swapped, the last word on this page would be a hide.
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, MainUIInnerPage::Role_WantedTask);
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageShow, MainUIInnerPage::Role_WantedTask);
    UIManager::I().ShowUI(UIId::RewardTaskPop);
}

// The inner tabs stand right above these buttons, so their arrows point up from below, small, in the room that the
// party page makes under this row while they are wanted: one from above would stand on the Hero tab and hide its label.
void FriendHandbookCell::RefreshGuideArrow() {
    constexpr float zoom = 0.5f;
    for (const auto& [type, button] :
         {std::pair{GuideArrowType::Hero_Book, _btnHandbook}, std::pair{GuideArrowType::Hero_Wanted, _btnReward}}) {
        GuideArrowManager::I().RefreshArrow(type, button, nullptr, GuideArrowDir::Up);
        // Asked for after RefreshArrow, which settles whether an arrow shows; without one there is
        // nothing to shrink or aim.
        if (GuideArrow* arrow = GuideArrowManager::I().GetShowingArrow(type)) {
            arrow->SetZoom(zoom);
            arrow->AimAt(button->Child("guide_spot"));
        }
    }
}

void FriendHandbookCell::HideGuideArrows() {
    GuideArrowManager::I().HideArrow(GuideArrowType::Hero_Book);
    GuideArrowManager::I().HideArrow(GuideArrowType::Hero_Wanted);
}
