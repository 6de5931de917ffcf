/*
 * Plays the revive's animation and then the notices of what it has brought. Each finished act
 * leads to the next through OnActComplete; the map is entered after the first act, and after the
 * last the window closes and ShowNotices opens the notices one by one. RebornPop closes by a tap
 * or by its countdown, both through Dismiss, and sends a tail effect towards its tab once hidden.
 */
#include "ui/main/results/RebornPops.h"

#include <array>

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/Bullets.h"
#include "battle/effects/EffectCtr.h"
#include "battle/effects/UIFactory.h"
#include "battle/entities/EntityFactory.h"
#include "battle/map/MapConfig.h"
#include "config/ResUtil.h"
#include "core/SpineFactory.h"
#include "model/GameParamFormatter.h"
#include "ui/main/MainUI.h"

namespace {

constexpr std::array actNames{"reborn1", "reborn2", "reborn3"};
// The order here is the order of showing. ShowNotices keeps spans into this array across
// callbacks, so it has to outlive the windows.
constexpr RebornQueueInfo notices[] = {{PropertyType::TalentPoint, UIId::CommonPop},
                                       {PropertyType::Reborn, UIId::RebornPop}};

}  // namespace

void RebornEffectUI::OnInit() {
    spine = Child<SpineView>("n0");
    spine->completed.Connect(this, &RebornEffectUI::OnActComplete);
}

void RebornEffectUI::OnShown() {
    actIndex = 0;
    spine->Show(MapConfig::RebornSpineRes, actNames[actIndex], false);
}

// Runs once for each act. actIndex is still that of the act just finished, so the map is entered
// after reborn1 only. The increment then gives 1 and 2, which play on, and at last 3, which ends
// the show.
void RebornEffectUI::OnActComplete() {
    // The rules have run on since the revive: the party may have grown, or the speed changed.
    if (Param<GameSceneParam>() && actIndex == 0) GameMgr::I().EnterMap(GameParamFormatter::PrepareForGame());
    if (++actIndex < actNames.size()) return spine->Play(actNames[actIndex]);
    CloseByItself();
    ShowNotices(notices);
}

// Each opens when the one before it has closed.
void RebornEffectUI::ShowNotices(std::span<const RebornQueueInfo> queue) {
    if (queue.empty()) return;
    const auto rest = queue.subspan(1);
    const auto message = GameMgr::I().GameMsgCtr.GetMsg(queue.front().msgType, true);
    // A notice without a message or with nothing to report is passed over, and the next one gets
    // its turn at once.
    if (!message || message->rewardCount <= 0) return ShowNotices(rest);
    // The callback holds only the rest of the queue and no window, since RebornEffectUI has
    // already been told to close.
    UIManager::I().ShowUI(queue.front().uIId, *message, [rest](const std::any&) { ShowNotices(rest); });
}

// The new run starts among other figures than the last one ended with.
void RebornEffectUI::OnHideEnd() {
    spine->Clear();
    EntityFactory::I().DestoryPool(EntityType::Partner);
    EntityFactory::I().DestoryPool(EntityType::Enemy);
    BulletFactory::Destory();
    UIFactory::Destory();
    SpineFactory::I().Destory();
}

void RebornPop::OnInit() {
    Child<gui::Image>("icon")->SetSource(ResUtil::I().ArtifactPointRes);
    ContentPane()->OnClick(this, [this] {
        if (TapIsMeant()) Dismiss(false);
    });
}

void RebornPop::OnShown() {
    openTime = ShowTime;
    // Its seconds count from now, so that it closes when its fuse has burnt down.
    RestartSeconds();
    GetTransition("fuse")->Play();
    Child<gui::Text>("txt_num")->SetText(BLocalization::Local("Item_Name_90004") + "x" +
                                         ParamOr<DataMsgInfo>().rewardCount.Round().MinifyFormat());
    GetTransition("show")->Play();
}

void RebornPop::UpdatePerSecond() {
    // From 2, the first second leaves 1 and the next one reaches 0 and closes. Later calls may go
    // below zero, which Dismiss ignores.
    if (--openTime <= 0) Dismiss(true);
}

// A tap and the countdown can both arrive here, so a window already on its way out returns before
// its transitions are disturbed.
void RebornPop::Dismiss(bool byItself) {
    gui::Transition* hide = GetTransition("t0");
    if (Leaving() || IsClosing()) return;
    GetTransition("show")->Finish();
    GetTransition("fuse")->Stop();
    GoBy(hide, byItself);
}

void RebornPop::OnHideEnd() {
    // The tail flies to a tab of the main window, so there is none when that window is not open.
    if (!UIManager::I().CheckUIOpen(UIId::Main)) return;
    GameMgr::I().EffectCtr.AddRebornTailEffect(Child("icon")->CenterIn(this), MainUI::Measured().Tab2GlobalPosition);
}
