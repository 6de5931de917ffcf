/*
 * Flies reward fairies over the battle and turns a tap into a request for a reward. The controller
 * creates its nodes once, and each ShowFairy event resets them and sends out those whose index is
 * below the count. A node flies leg after leg, since the end of one tween chooses the next, until
 * a leg ends outside the parent and she is reset. A tap stops her and sends the request; the
 * answer returns to the controller as an event, which either opens the video offer or lets the
 * node with that index fly off.
 */
#include "ui/main/fairy/FairyNode.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/SpineView.h"
#include "config/CalcUtil.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "core/Util.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trail.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "ui/main/fairy/FairyVideoPop.h"

namespace {

constexpr float FairyShowDelta = 0.2f, MaxPauseTime = 6;
constexpr float offScreen = 200, turningMargin = 100;
constexpr float artFacing = -1;  // like every figure, she is drawn facing left

const engine::TrailStyle fairyDust{.startColor = {1, 0.9f, 0.55f, 0.9f},
                                   .endColor = {1, 0.55f, 0.85f, 0},
                                   .startSize = 0.26f,
                                   .lifetime = 0.9f,
                                   .spacing = 0.07f};

}  // namespace

void FairyNode::OnConstruct() {
    spineNode = Child<SpineView>("spine");
    SetVisible(false);
}

void FairyNode::Show(bool isGuide) {
    auto* tail = Child<gui::Holder>("tail");
    // The trail is made on the first show and kept. Clearing it on later shows keeps old dust out
    // of the new flight.
    if (!tail->Content()) tail->SetContent(engine::Scene::I().Backstage().Add<engine::Trail>(fairyDust));
    static_cast<engine::Trail*>(tail->Content())->Clear();

    isGuiding = isGuide;
    flyingTime = 0;
    // RandNextTarget flips the direction first, so 1 here makes the opening leg go left, in from
    // beyond the right edge.
    dir = 1;
    ChangeState(FairyState::Flying);
    SetPosition(Parent()->Width() + offScreen, RandPositionY());
    const float longestWait = static_cast<float>(CalcUtil::I().FairyNumMax) * FairyShowDelta;
    // The wave is spread out by index plus chance: if FairyNumMax is 5, the fairy with index 3
    // waits 0.6 seconds plus a random 0 to 1.
    RandNextTarget(static_cast<float>(index) * FairyShowDelta + Util::RandomFloat(0, longestWait));
}

void FairyNode::Reset() { ChangeState(FairyState::None); }

void FairyNode::ChangeState(FairyState state) {
    // Unpausing comes first because it resumes the tween, which the next line then ends. It also
    // stops the pause timer and hides the light, so nothing of the old state reaches the new one.
    SetPause(false);
    moveAction.Kill();
    curState = state;
    SetVisible(state != FairyState::None);
    SetTouchable(state == FairyState::Flying);
    if (state == FairyState::None) spineNode->Clear();
    if (state == FairyState::Flying) spineNode->Show(SpineRes, "fly");
    if (state == FairyState::FlyAway) spineNode->Play("fly_out");
}

float FairyNode::RandPositionY() const {
    return static_cast<float>(Util::RandomInt(0, static_cast<int>(Parent()->Height() - Height())));
}

void FairyNode::RandNextTarget(float delay) {
    currentTurnPaused = false;
    dir = -dir;
    spineNode->SetScale(dir * artFacing, 1);
    const float seconds = Util::RandomFloatSimple(4, 6);
    // The coming leg is counted before it is flown, and the delay is not. With a hold time of 20
    // and legs of 5 seconds, four legs stay inside, and the fifth brings the sum to 25 and takes
    // her out.
    flyingTime += seconds;

    const float width = Parent()->Width();
    if (!isGuiding && flyingTime > static_cast<float>(CalcUtil::I().FairyHoldTime)) {
        FlyTo({dir < 0 ? -offScreen : width + offScreen, RandPositionY()}, seconds, engine::Ease::InSine, delay);
    } else {
        // Turning points lie inside the parent, which is how OnMoveComplete knows to go on. In a
        // parent 1000 wide, a fairy 120 wide turns at x 100 and x 780.
        const float x = dir < 0 ? turningMargin : width - turningMargin - Width();
        FlyTo({x, RandPositionY()}, seconds, engine::Ease::InOutSine, delay);
    }
}

void FairyNode::FlyTo(gui::Vec2 target, float seconds, engine::Ease ease, float delay) {
    moveAction = engine::TweenValue(this, Position(), target, seconds, [this](gui::Vec2 to) { OnFairyMove(to); })
                     .SetEase(ease)
                     .SetDelay(delay)
                     .OnComplete([this] { OnMoveComplete(); });
}

void FairyNode::OnFairyMove(gui::Vec2 to) {
    SetPosition(to);
    const bool inTheMiddle = dir > 0 && to.x >= (Parent()->Width() - Width()) / 2;
    // The exchange stands last so that the flag is set only when she really pauses. She is still
    // past the middle after the pause, and without the flag the next step of the tween would stop
    // her again.
    if (curState == FairyState::Flying && isGuiding && inTheMiddle && !std::exchange(currentTurnPaused, true)) {
        SetPause(true);
    }
}

void FairyNode::OnMoveComplete() {
    // A leg that ends in bounds is a turn. The others end at a negative x, beyond the width, or
    // above the top after a reward.
    if (X() >= 0 && X() <= Parent()->Width() && Y() >= 0) return RandNextTarget(0);
    // Only a fairy who left untapped is still Flying here; one who was answered is in FlyAway.
    if (curState == FairyState::Flying) Calculation::I().CheckGuideOnFairyFlyAway(index);
    Reset();
}

void FairyNode::SetPause(bool paused) {
    auto* light = Child<gui::Component>("light");
    light->SetVisible(paused);
    // Stops the earlier timer in both cases, so it cannot cut a later pause short.
    pause.Stop();
    if (paused) {
        moveAction.Pause();
        light->GetTransition("action")->Loop();
        GuideArrowManager::I().AddArrow(GuideArrowType::Fairy_Node, this, nullptr, GuideArrowDir::Up, Parent());
        pause = engine::After(this, MaxPauseTime, [this] { SetPause(false); });
    } else {
        moveAction.Resume();
        light->GetTransition("action")->Stop();
        // ChangeState comes through here for ordinary fairies too, and they must not take away the
        // arrow that points at the guiding one.
        if (isGuiding) GuideArrowManager::I().HideArrow(GuideArrowType::Fairy_Node);
    }
}

void FairyNode::TryTouchRecieve(gui::Vec2 point) {
    if (curState == FairyState::Flying && gui::Rect{X(), Y(), Width(), Height()}.Contains(point)) OnTouched();
}

void FairyNode::OnTouched() {
    // Leaving Flying before the request goes out means a second tap on her asks for nothing. She
    // hangs where she was tapped until the answer comes.
    ChangeState(FairyState::Recieved);
    ActionUtil::RecieveFairyReward(FairyRecieveType::Normal, index);
}

void FairyNode::OnRecieve(const std::optional<FairyRewardInfo>& reward) {
    // A new wave or a revive may have sent her home while her offer was open.
    if (curState != FairyState::None) {
        ChangeState(FairyState::FlyAway);
        // The target is in the parent's coordinates, so the parent's own offset is taken off to
        // clear the area above it. With the parent at y 300 and a fairy 100 high, it is -600.
        FlyTo({X(), -Parent()->Y() - Height() - offScreen}, 2, engine::Ease::InExpo, 0);
    }
    if (!reward) return;
    BEventMgr::I().dispatchEvent(GameEvent::ShowFairyRewardEffect,
                                 FairyEffectParam{LocalToRoot({Width() / 2, Height()}), *reward});
}

FairyNodeCtrl::FairyNodeCtrl(gui::Component& uiRoot) : rootNode(uiRoot) {
    for (int i = 0; i < CalcUtil::I().FairyNumMax; ++i) {
        FairyNode* node = nodeList.emplace_back(rootNode.AddChild(gui::Create<FairyNode>("04_game", "FairyNode")));
        node->index = i;
        node->name = Format("fairy{0}", i);
    }
}

void FairyNodeCtrl::OnShown() {
    Listen(UserEvent::HeroRevive, &FairyNodeCtrl::ResetAll);
    Listen(UserEvent::FairyReward, &FairyNodeCtrl::OnReward);
    Listen(GameEvent::ShowFairy, &FairyNodeCtrl::ShowFairy);
}

void FairyNodeCtrl::OnHide() {
    ResetAll();
    StopListening();
}

void FairyNodeCtrl::ResetAll() {
    for (FairyNode* node : nodeList) node->Reset();
}

void FairyNodeCtrl::ShowFairy(int count) {
    // The reset also sends home fairies beyond the new count, and it runs while isGuiding still
    // has its old value, so the old guide arrow is hidden.
    ResetAll();
    for (FairyNode* node : nodeList) {
        if (node->index < count) node->Show(Calculation::I().Fairy.IsFairyIndexGuiding(node->index));
    }
}

void FairyNodeCtrl::OnClick() {
    // The nodes compare the point with their own position and size, which are in rootNode's
    // coordinates.
    const gui::Vec2 point = rootNode.RootToLocal(gui::Root::I().PointerPosition());
    for (FairyNode* node : nodeList) node->TryTouchRecieve(point);
}

// A refusal carries no reward, so the fairy just leaves.
void FairyNodeCtrl::OnReward(const std::any& result) {
    const auto answer = ActionUtil::NetObjToClient<S2CFairyReward>(result);
    if (!answer) return;
    if (answer->showVideo && answer->rewardInfo) {
        // The node is not told yet: she stays in Recieved, without moving, while the offer is
        // open.
        return UIManager::I().ShowUI(UIId::FairyPop, FairyVideoPopParam{answer->fairyIndex, *answer->rewardInfo});
    }
    for (FairyNode* node : nodeList) {
        if (node->index == answer->fairyIndex) node->OnRecieve(answer->rewardInfo);
    }
}
