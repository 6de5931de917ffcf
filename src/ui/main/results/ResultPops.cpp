/*
 * Shows how a boss fight ended and leads back from it. ClearancePop closes when its animation
 * completes. ChallengeResultPop hands its result on to ChangeSceneUI, which collects the reward at
 * the end of its "out" transition, so the result has to travel through both windows.
 */
#include "ui/main/results/ResultPops.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/PopFrame.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"

void ClearancePop::OnInit() { Child<SpineView>("spine_node")->completed.Connect(this, &ClearancePop::CloseSelf); }

void ClearancePop::OnShown() {
    constexpr std::string_view WinPath = "animate/clearance/win/win", LosePath = "animate/clearance/lose/lose";
    // Over the battle, but under the main window.
    SetSortingOrder(10);
    Child<SpineView>("spine_node")->Show(ParamOr<bool>() ? WinPath : LosePath, "animation", false);
}

void ChallengeResultPop::OnInit() {
    // The reward is collected by the window that btn_ok opens, so closing this one in another way
    // would skip it.
    ClickOtherToClose = false;
    RegisterComp<PopFrame>("frame")->SetCloseBtnState(false);
    AddButtonEvent("btn_ok", &ChallengeResultPop::BackToTower);
}

void ChallengeResultPop::OnShown() {
    enum Outcome { Beaten, Fallen, TimeUp };
    const auto result = ParamOr<ChallengeResult>();
    // Outlasting the timer earns the reward of a success, but the boss still stands, so it is no victory.
    const Outcome outcome = !result.Success ? Fallen : result.BossBeaten ? Beaten : TimeUp;
    const std::string dealt = result.damage.Round().MinifyFormat();
    GetController("result")->SetIndex(outcome);
    Child<gui::Text>("txt_hurt")->SetText(dealt);
    Child<gui::Text>("txt_result")->SetText(BLocalization::Local("05_pop_ChallengeResultPop_dealt", dealt));
    Child<gui::Text>("txt_reward")->SetText(Format("x{0}", result.rewardDiamond));
}

void ChallengeResultPop::BackToTower() {
    // The gates are asked for first, before this window goes and the scene changes behind them.
    // They get the same parameter, and with it the fight's result.
    UIManager::I().ShowUI(UIId::ChangeSceneUI, initParam);
    CloseSelf();
    GameMgr::I().BackToNormalScene();
}

void ChangeSceneUI::OnShown() {
    const auto* result = Param<ChallengeResult>();
    // Without a result there is nothing to collect, and the gates just play "in" and close.
    if (!result) return GetTransition("in")->Play(this, &ChangeSceneUI::CloseSelf);
    // The fight is captured by value, because the callback runs after this method has returned.
    GetTransition("out")->Play(this, [this, fight = *result] {
        // Set before the reward is collected, so that the flag already stands while that call
        // runs.
        GameMgr::I().GameMsgCtr.FromWorldBoss = true;
        ActionUtil::GetChallengeBossReward(fight, false);
        CloseSelf();
    });
}
