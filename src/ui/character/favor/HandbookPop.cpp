/*
 * Shows a handbook of hero pages under a row of heads and keeps the two lists in step. Opening the
 * window fills both lists from the ids in its parameter, and may then jump to a newly hired
 * companion. Control runs both ways: scrolling the pages selects the matching head, while a jump
 * scrolls the pages and selects the head itself. A flag shared by the scroll handlers and the jump
 * stops the two from fighting. Eating events refresh the favour part of the pages already built.
 */
#include "ui/character/favor/HandbookPop.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/favor/CalcHeroFavor.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "tables/TableLogic.h"
#include "ui/character/favor/FavorWidgets.h"
#include "ui/character/role/FriendHandbookCell.h"

namespace {

// The names of those foods that feeding has found out, and question marks for the rest.
std::string Tastes(int heroId, std::initializer_list<int> foods) {
    // A hero without a favour record gives null here, and then each food reads as question marks.
    const CalcHeroFavor* favor = Calculation::I().GetFavorInfo(heroId);
    std::string text;
    for (int foodId : foods) {
        const auto* food = DataCache::GetById<TableFood>(foodId);
        const bool known = food && favor && favor->GetUnLockStatus(foodId) != HeroLikeFoodStatus::None;
        text += (text.empty() ? "" : ", ") + (known ? food->Name() : "???");
    }
    return text;
}

}  // namespace

void HandbookInfo::OnConstruct() {
    // The id is read at the moment of the tap, so this one handler stays right when SetInfo gives
    // the page to another hero.
    BtnHead()->OnClick(this, [this] { UIManager::I().ShowUI(UIId::FoodPop, FoodPopParam{CurHeroId}); });
}

// CurHeroId and the favor_status controller must be set before SetFavorInfo runs at the end,
// because it reads both.
void HandbookInfo::SetInfo(const TableHero& hero) {
    CurHeroId = hero.ID;
    const CalcHero* companion = Calculation::I().GetHeroInfo(hero.ID);
    GetController("favor_status")->SetIndex(TableLogic::IsHero(hero));
    GetController("new")->SetIndex(companion && companion->isNewHero);
    // A hero with no companion record takes the Player page of the controller.
    GetController("type")->SetIndex(static_cast<int>(companion ? companion->heroType : HeroType::Player));
    Child<gui::Label>("icon_hero")->SetIcon(hero.Icon);
    Child<gui::Text>("txt_name")->SetText(hero.Name());
    Child<gui::Text>("txt_desc")->SetText(hero.Desc());
    SetFavorInfo();
}

// Names that Find does not resolve are skipped, so callers get no null pointers.
std::vector<gui::Widget*> HandbookInfo::Words() const {
    std::vector<gui::Widget*> words;
    for (const char* name : {"txt_name", "txt_desc", "node_hearts", "progress_favor", "txt_like", "txt_hate"}) {
        if (gui::Widget* word = Find(name)) words.push_back(word);
    }
    return words;
}

// Runs from SetInfo and again after each feeding, so it touches just what feeding can change. It
// leaves the page alone when the hero has no favour row or when SetInfo marked it as no companion.
void HandbookInfo::SetFavorInfo() {
    const auto* taste = DataCache::GetById<TableHeroFavor>(CurHeroId);
    if (!taste || GetController("favor_status")->Index() == 0) return;
    const HeroFavorLvInfo progress = FavorProgress(CurHeroId);
    Child<Node_DPSFlag>("flag")->SetInfo(CurHeroId, progress.lv);
    Child<ProgressBar_Favorability>("progress_favor")->SetProgress(progress);
    Child<Node_Hearts>("node_hearts")->SetLevel(progress.lv);
    Child<gui::Text>("txt_like")
        ->SetText(BLocalization::Local("03_main_HandBookCell_Likes") +
                  Tastes(CurHeroId, {taste->GiftLove1, taste->GiftLove2, taste->GiftLove3}));
    Child<gui::Text>("txt_hate")
        ->SetText(BLocalization::Local("03_main_HandBookCell_Hates") + Tastes(CurHeroId, {taste->GiftHate}));
    // The question asked names no hero, so the mark depends on the player's whole store of food
    // and not on this page.
    Child("gift")->SetVisible(Calculation::I().HasHeroFoods());
}

void HandbookInfo::OnScrollEnd() { Child<Node_DPSFlag>("flag")->HideTips(); }

void HandbookPop::OnInit() {
    _listHead = Child<gui::List>("list_head");
    _listInfo = Child<gui::List>("list_info");
    // Scroll steps go through the guarded handler, while the end of a scroll goes straight to
    // OnChangeBtnSelected, which also lifts the guard.
    _listInfo->OnScroll(this, &HandbookPop::OnUpdateBtnSelected);
    _listInfo->OnScrollEnd(this, [this] {
        OnChangeBtnSelected();
        for (HandbookInfo* entry : Entries()) entry->OnScrollEnd();
    });
}

void HandbookPop::OnShown() {
    // The lists must be filled first: both the selection and the jump below look through the pages
    // that exist.
    SetDefaultList(ParamOr<HandbookPopParam>().HandbookList);
    OnChangeBtnSelected();
    if (const NewHeroInfo newcomer = Calculation::I().Heros.NewHeroInfo(); newcomer.HeroId > 0 && !newcomer.IsOpen) {
        JumpTo(newcomer.HeroId, false);
        ActionUtil::OpenHandbook();
    }
    RefreshGuideArrow();

    Listen(UIEvent::MoveFriendList, [this](int heroId) { JumpTo(heroId, true); });
    Listen(UserEvent::UseFood, [this] {
        // Every page is refreshed, not just that of the companion fed, because the gift mark is
        // common to them all.
        for (HandbookInfo* entry : Entries()) entry->SetFavorInfo();
        RefreshGuideArrow();
    });
}

void HandbookPop::OnHideEnd() {
    // The root given here has to be the one RefreshGuideArrow passed when it placed the arrow.
    GuideArrowManager::I().HideArrowByRootNode(this);
    ActionUtil::ShowAllHero();
    BEventMgr::I().dispatchEvent(UIEvent::TabInnerPageHide, MainUIInnerPage::Role_WantedTask);
}

// Puts the player rows first and the companions after them by rising id: {7, 3, 5} gives the
// player, then 3, 5, 7. The list is taken by value because it is sorted here. Ids without a table
// row get no page.
void HandbookPop::SetDefaultList(std::vector<int> companions) {
    std::ranges::sort(companions);
    std::vector<const TableHero*> pages = DataCache::GetTableDataList<TableHero>(TableLogic::IsPlayer);
    for (int id : companions) {
        if (const auto* hero = DataCache::GetById<TableHero>(id)) pages.push_back(hero);
    }
    _listInfo->Fill<HandbookInfo>(
        pages.size(), [&](int i) { return pages[i]->ID; },
        [&](HandbookInfo& entry, int i) { entry.SetInfo(*pages[i]); });
    _listInfo->ScrollToStart();

    const auto& heroes = DataCache::GetTable<TableHero>();
    // The heads cover the whole hero table, not just the pages, so an index in one list means
    // nothing in the other and SetBtnSelected has to match by id.
    _listHead->Fill<BtnFriendHandbook>(
        heroes.size(), [&](int i) { return heroes[i].ID; },
        [&](BtnFriendHandbook& head, int i) {
            // This compares row addresses, so it relies on both lookups pointing into the same
            // table.
            const bool known = std::ranges::find(pages, &heroes[i]) != pages.end();
            head.SetInfo(heroes[i], known, known);
        });
}

// An id without a page changes nothing, neither the scroll nor the selection.
void HandbookPop::JumpTo(int heroId, bool animated) {
    const auto entries = Entries();
    const auto entry = std::ranges::find(entries, heroId, &HandbookInfo::CurHeroId);
    if (entry == entries.end()) return;
    _listInfo->ScrollToView(*entry, animated, true);
    // While an animated jump runs, pages passing through the view would each select their own
    // head. The flag holds them off until the scroll ends. If nothing is moving after the call it
    // stays false, as no scroll end would come to clear it.
    _isWaitChangeList = _listInfo->Scrolling();
    SetBtnSelected(heroId);
}

void HandbookPop::OnUpdateBtnSelected() {
    if (!_isWaitChangeList) OnChangeBtnSelected();
}

void HandbookPop::OnChangeBtnSelected() {
    _isWaitChangeList = false;
    // An empty list has no first item, and the selection then stays as it was.
    if (const auto* first = _listInfo->ItemAt<HandbookInfo>(_listInfo->FirstIndexInView()))
        SetBtnSelected(first->CurHeroId);
}

void HandbookPop::SetBtnSelected(int heroId) {
    for (int i = 0; i < _listHead->ItemCount(); ++i) {
        if (_listHead->ItemAt<BtnFriendHandbook>(i)->CurHeroId == heroId) _listHead->SetSelectedIndex(i);
    }
}

// From below, where the favour stands aside for it: above the companion stands the hero's own entry, which takes no
// food.
void HandbookPop::RefreshGuideArrow() {
    constexpr auto arrow = GuideArrowType::Pop_HandBook_Cell;
    // Entry 0 is the player, so entry 1 is the first companion. It is null while nobody has been
    // hired, and the arrow then gets no target.
    const auto* firstCompanion = _listInfo->ItemAt<HandbookInfo>(1);
    // The target sits near the top of the list, so the list goes back there before the arrow is
    // placed.
    if (Calculation::I().CheckGuideArrowAble(arrow)) _listInfo->ScrollToStart();
    GuideArrowManager& arrows = GuideArrowManager::I();
    arrows.RefreshArrow(arrow, firstCompanion ? firstCompanion->BtnHead() : nullptr, _listInfo, GuideArrowDir::Up,
                        this);
    GuideArrow* shown = arrows.GetShowingArrow(arrow);
    if (shown && firstCompanion) {
        std::vector<gui::Widget*> neighbours = firstCompanion->Words();
        if (auto* hero = _listInfo->ItemAt<HandbookInfo>(0)) neighbours.push_back(hero);
        shown->KeepClearOf(std::move(neighbours));
    }
}

// Built anew at each call, in list order, so it follows whatever the last fill left in the list.
std::vector<HandbookInfo*> HandbookPop::Entries() const {
    std::vector<HandbookInfo*> entries;
    for (int i = 0; i < _listInfo->ItemCount(); ++i) entries.push_back(_listInfo->ItemAt<HandbookInfo>(i));
    return entries;
}
