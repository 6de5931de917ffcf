/*
 * Logs the player in and pays for time away with mana, gold, stages and equipment pieces. An
 * absence is turned into credited seconds, those into skipped stages and gold, and the gold waits
 * in the saved stage data until the player collects it. Skipped stages take one of two paths,
 * depending on whether the player is logging in or already in battle.
 */
#include "actions/handlers/LoginHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "config/GameConfig.h"
#include "contracts/GameEvent.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/Math.h"
#include "model/GameParamFormatter.h"
#include "model/characters/CalcMp.h"
#include "model/features/guide/CalcGuide.h"
#include "model/stage/CalcStage.h"
#include "playerdata/GameMessageLogic.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompGuide.h"
#include "playerdata/comps/CompStage.h"

using namespace action;

namespace {

// No scene exists yet; it will be built from the model.
void SkipStagesAtLogin(int count) {
    auto& saved = Saved<CompStage>();
    // The save moves first, say from stage 40 to 45 for a count of 5, and the model then enters
    // the stage it finds there. In battle the direction is reversed: the model moves and its
    // position is saved afterwards.
    saved.UpdateStageData(saved.CurrentStage + count, 1, false);
    EnterSavedStage();
    RefreshStageGoods();
}

void SkipStagesInBattle(int count) {
    CalcStage& stage = Model().Stage;
    // The stages were won on the normal map, so the party leaves an activity's floors first.
    if (stage.isActivity || stage.isWorldActivity) EnterSavedStage();
    stage.ForceSkipStage(count);
    SaveStagePosition();
    Model().StageChanged(stage.currentStage);
    Raise(GameEvent::SkipStage,
          GameSkipStageParam{SkipStageType::OffLine, GameParamFormatter::FormatStage(stage, true)});
}

// At login the income is queued as a message. Later it goes straight to the popup, which is
// updated if already open so that a second one is not shown.
void ShowIncome(const OfflineIncomeInfo& income, bool isLogin) {
    auto& ui = UiPort::I();
    if (isLogin) {
        GameMessageLogic::PushMessage(GameMessageType::OfflineIncome, income);
    } else if (ui.CheckUIOpen(UIId::IdleCashPop)) {
        ui.UpdateIdleCashPop(IdleCashPopParam{income});
    } else {
        ui.ShowUI(UIId::IdleCashPop, IdleCashPopParam{income});
    }
}

}  // namespace

bool ActionLogin::TakeAction(const MessageData& request) {
    // Must come first, because the next line reads the length of the absence from this account's
    // saved data.
    PlayerUtil::I().LoginUser(request.account);
    ActionUtil::HandleOfflineTime(Saved<CompStage>().GetOfflineSeconds(), true);
    Model().Guide.TryForceFinishGuide();
    return Answer(UserEvent::Login);
}

bool ActionOfflineTime::TakeAction(const MessageData& request) {
    const int seconds = Math::ToInt(request.offlineSeconds);
    // A zero or negative absence pays nothing and leaves the save as it was.
    if (seconds <= 0) return false;

    // Mana comes back for the whole absence; gold and stages only up to the limit of hours.
    auto& model = Model();
    if (const int mana = Math::ToInt(model.Mp.mpRecover * seconds); mana > 0) model.Mp.AddMp(mana);

    auto& saved = Saved<CompStage>();
    const int credited = model.GetOfflineTrulySeconds(seconds, saved.OffLineGoldTime);
    const int skip = model.GetOfflineStageFoward(credited, saved.CurrentStage, saved.HistoryStage);
    // Gold is counted at the stage reached after the skip: from stage 40 with 5 skipped, at stage
    // 45. This and the pieces below read CurrentStage, so both must be worked out before the skip
    // moves it.
    const BigNumber gold = model.GetOfflineGold(credited, saved.CurrentStage + skip, saved.HistoryStage);
    const int pieces = ActionCommonFunc::DropEquipByJumpStage(saved.CurrentStage, skip);
    saved.AddOfflineGold(gold, credited);
    // Paid now, so a save before the next tick must not let the same absence be paid again.
    saved.OffLineStartTime = DateTime::Now();

    if (skip > 0) request.isLogin ? SkipStagesAtLogin(skip) : SkipStagesInBattle(skip);
    // Shows the whole uncollected sum, which may include gold from earlier absences, so the popup
    // can appear even if this one earned none.
    if (skip > 0 || saved.UnCatchedOfflineGold > 0)
        ShowIncome({credited, skip, saved.UnCatchedOfflineGold, pieces}, request.isLogin);
    return true;
}

bool ActionRecieveIdleCash::TakeAction(const MessageData& request) {
    const BigNumber gold = Saved<CompStage>().RecieveOfflineIncome();
    // A watched ad doubles the sum: 500 waiting pays 1000.
    Saved<CompCash>().Add(CashType::Gold, request.isWatchAd ? gold * 2 : gold, true);
    return true;
}

bool ActionGetLoginReward::TakeAction() {
    auto& guide = Saved<CompGuide>();
    if (guide.receiveGpReward) return false;
    // Recorded before the diamonds are given, so that a repeated request stops at the check above.
    guide.ReciveGpReward();
    ActionCommonFunc::GainReward(RewardType::Diamond, 0, GameConfig::I().LoginGPRewardDiamond);
    return true;
}
