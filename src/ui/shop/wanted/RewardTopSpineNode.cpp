/*
 * Plays a task as a small fight scene, using the shared UIEntityMgr for its figures. SetInfo
 * clears the old scene, sets the backdrop, then places heroes and a monster. For a running task a
 * loop follows: ScrollToNext starts the "move" transition, its end starts the attack and a wait,
 * Update2 counts the wait down, and PlayDeadAni's transition leads back to ScrollToNext.
 * _scrollBgState tells Update2 which part of the loop is on, so each step must set it. The window
 * has to call Update2 every frame and UpdateTimer each second.
 */
#include "ui/shop/wanted/RewardTopSpineNode.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Prices.h"
#include "app/widgets/SpineView.h"
#include "battle/map/MapConfig.h"
#include "battle/uifights/UIEntityMgr.h"
#include "core/NumberFormatter.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/wanted/CalcWanted.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "model/stage/StageLogic.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

constexpr int maxHeroes = 3, layerCount = 5, floorCount = 4;
constexpr float marchSpeed = 528;  // pixels a second; the package's "move" brings the monster in at the same speed

// The choices must not be empty. The result refers into them, so they must outlive it.
const auto& OneOf(const auto& choices) { return choices[Util::RandomInt(0, int(choices.size()))]; }

}  // namespace

// Both renderers read _curTheme without a null test when an item is drawn. SetBg keeps that sound
// by setting the theme first and giving the lists no items when there is none.
void RewardTopSpineNode::OnConstruct() {
    Child("btn_price")->OnClick(this, &RewardTopSpineNode::OnRefreshPrice);
    auto *walls = Child<gui::List>("list_bg"), *floors = Child<gui::List>("list_floor");
    walls->SetVirtual(true);
    walls->SetItemRenderer<gui::Image>(gui::List::ByIndex, [this](gui::Image& wall, int i) {
        wall.SetSource(Format("game/{0}/layer_{1}", _curTheme->Scene, i + 1));
    });
    floors->SetVirtual(true);
    floors->SetItemRenderer<gui::Image>(gui::List::ByIndex, [this](gui::Image& floor, int) {
        floor.SetSource(Format("game/{0}/floor", _curTheme->Scene));
    });
}

void RewardTopSpineNode::SetInfo(int wantedId) {
    ResetInfo();
    curWantedId = wantedId;
    UpdateTimer();
    Child<gui::Button>("btn_price")
        ->SetTitle(BLocalization::Local("15_rewardtask_RewardTopSpineNode_updateTask",
                                        Calculation::I().GetWantedFreshPrice()));

    const CalcWanted* task = Calculation::I().GetWanted(wantedId);
    // An id without a task still gets scenery, from a random theme.
    SetBg(task ? task->themeId : StageLogic::GetRandomThemeId());
    if (!task) return;
    SetHeros(*task);
    // ScrollToNext brings its own monster, so SetMonster is called directly only for a task that
    // is not running.
    task->curState == WantedStatus::Runing ? ScrollToNext() : SetMonster(*task);
}

// The transitions must stop, as their end callbacks drive the loop and would carry it on into the
// next task's scene. A "move" cut short may leave the foe part of the way, hence the offset is put
// back. curWantedId is kept.
void RewardTopSpineNode::ResetInfo() {
    UIEntityMgr::I().Clear();
    _scrollBgState = ScrollBgState::Idle;
    GetController("num")->SetIndex(0);
    GetController("monster")->SetIndex(0);
    GetTransition("dead")->Stop();
    GetTransition("move")->Stop();
    Child("foe")->SetOffset({});
}

void RewardTopSpineNode::SetBg(int themeId) {
    _curTheme = DataCache::GetById<TableTheme>(themeId);
    auto* walls = Child<gui::List>("list_bg");
    walls->SetItemCount(_curTheme ? layerCount : 0);
    Child<gui::List>("list_floor")->SetItemCount(_curTheme ? floorCount : 0);
    // Starts the walls at a random layer, index 0 to 4.
    if (_curTheme) walls->ScrollToItem(Util::RandomInt(0, layerCount), false, true);
}

// The last enemy is removed first, so there is at most one, and PlayDeadAni can address it as
// number 0. A task that is finished or rewarded gets none.
void RewardTopSpineNode::SetMonster(const CalcWanted& task) {
    UIEntityMgr::I().ClearEntity(UIEntityType::Enemy);
    const bool alive = task.curState == WantedStatus::UnStarted || task.curState == WantedStatus::Runing;
    // OneOf needs a list with something in it, so an empty one is ruled out before the draw.
    const bool haunted = alive && _curTheme && !_curTheme->Monsters.empty();
    const auto* monster = haunted ? DataCache::GetById<TableMonster>(OneOf(_curTheme->Monsters)) : nullptr;
    GetController("monster")->SetIndex(monster != nullptr);
    if (monster) UIEntityMgr::I().AddEnemy(Child<SpineView>("spine_monster"), monster->Res, monster->Scale);
}

void RewardTopSpineNode::SetHeros(const CalcWanted& task) {
    if (!task.HoldsHeroes()) return;
    int placed = 0;
    for (int id : task.heros) {
        const auto* hero = DataCache::GetById<TableHero>(id);
        // An id without a table row takes no place: for a known, an unknown and a known id, the
        // heroes stand at 0 and 1 and "num" becomes 2. Heroes beyond the third are not drawn.
        if (hero && placed < maxHeroes) PlaceHero(*hero, placed++);
    }
    GetController("num")->SetIndex(placed);
    UIEntityMgr::I().ChangeHeroAni(task.curState == WantedStatus::Finish);
}

void RewardTopSpineNode::PlaceHero(const TableHero& hero, int place) {
    UIEntityMgr& fight = UIEntityMgr::I();
    // Places count from 0 but the holders from 1, so place 0 uses spine_hero1.
    auto* holder = Child<SpineView>(Format("spine_hero{0}", place + 1));
    const auto* layer = DataCache::GetById<TableWantedHeroLayer>(hero.ID);
    holder->SetSortingOrder(layer ? layer->Layer : 0);
    fight.AddPartner(holder, hero.HeroSpine, hero.Scale);
    fight.ChangeHeroDirection(place);

    fight.PlayShoot(hero, place, holder->Position() + gui::Vec2{50, -20}, Child("foe")->Position(),
                    Child<gui::Component>("scene"));
}

void RewardTopSpineNode::Update2(float dt) {
    // The strips move by time, not by frame: at a dt of 0.05 seconds they go 26.4 pixels. The wait
    // timer grows only in the Wait state.
    if (_scrollBgState == ScrollBgState::Scrolling) {
        for (const char* strip : {"list_bg", "list_floor"}) Child<gui::List>(strip)->ScrollBy(marchSpeed * dt);
    } else if (_scrollBgState == ScrollBgState::Wait && (_waitTimer += dt) >= WaitNextScrollBgTime) {
        PlayDeadAni();
    }
}

void RewardTopSpineNode::ScrollToNext() {
    const CalcWanted* task = Calculation::I().GetWanted(curWantedId);
    // A second call during a march is ignored, but one during the wait cuts it short. The task is
    // looked up anew on each round, so the loop ends here once it is not found.
    if (!task || _scrollBgState == ScrollBgState::Scrolling) return;
    _scrollBgState = ScrollBgState::Scrolling;
    SetMonster(*task);
    UIEntityMgr::I().PlayParentSpine(MapConfig::AniMove, true);
    GetTransition("move")->Play(this, &RewardTopSpineNode::OnMoveAniEnd);
}

void RewardTopSpineNode::OnMoveAniEnd() {
    UIEntityMgr::I().PlayParentSpine(MapConfig::HeroAniAtk1, false);
    _scrollBgState = ScrollBgState::Wait;
    // The timer still holds the last round's wait; unless it is cleared, the next monster would
    // fall at once.
    _waitTimer = 0;
}

void RewardTopSpineNode::PlayDeadAni() {
    // Leaving Wait keeps Update2 from starting the death again on the next frame.
    _scrollBgState = ScrollBgState::Idle;
    UIEntityMgr::I().PlayMonsterSpine(0, MapConfig::AniDead, false);
    UIEntityMgr::I().PlayParentSpine(MapConfig::AniIdle, true);
    GetTransition("dead")->Play(this, &RewardTopSpineNode::ScrollToNext);
}

void RewardTopSpineNode::UpdateTimer() {
    const double left = TimeUtil::GetDiffSeconds(CalcWantedAll::NextFreeRefresh());
    Child<gui::Text>("txt_timer")
        ->SetText(BLocalization::Local("15_rewardtask_RewardTopSpineNode_updateTime",
                                       NumberFormatter::ConvertTimeToString(left)));
}

void RewardTopSpineNode::OnRefreshPrice() {
    const Calculation& game = Calculation::I();
    // The refresh limit is tested before the diamonds, so a player who has reached it gets that
    // tip whatever they can pay.
    if (!game.WantedFreshAble())
        return UIManager::I().ShowTip(BLocalization::Local("15_rewardtask_RewardTopSpineNode_count"));
    if (Prices::CheckDiamonds(game.GetWantedFreshPrice())) ActionUtil::FreshWantedList();
}
