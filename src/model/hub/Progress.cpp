/*
 * Turns stage progress and the tuning values in CalcUtil into revive rewards, skip gold and
 * offline earnings. SetStage loads a complete state quietly, whereas StageChanged reports a step
 * to the main tasks and to listeners; both refresh the revive reward and the world speed. The
 * offline methods build on each other: an hourly rate and a stage limit lead to the gain for a
 * given time, or to the time needed to reach the limit.
 */
#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "model/bonus/StatBonus.h"
#include "model/hub/AllModels.h"

namespace {

constexpr int SecondsPerHour = 3600;

}  // namespace

int Calculation::CurrentStage() const { return Stage.currentStage; }
int Calculation::CurrentFloor() const { return Stage.currentFloor; }
int Calculation::ReviveNum() const { return Stage.reviveNum; }
// The stored record can trail the current stage, so the larger one counts: a current stage of 120
// with a record of 100 gives 120.
int Calculation::HistoryStage() const { return std::max(Stage.currentStage, Stage.historyStage); }
int Calculation::CurrentReviveLimit() const { return Stage.reviveStageLimit; }
BigNumber Calculation::CurrentStageBaseGold() const { return Stage.baseGold; }
BigNumber Calculation::CurrentStageBaseHp() const { return Stage.baseHp; }
BigNumber Calculation::CurrentReviveReward() const { return OtherProperty.CurReviveReward; }
double Calculation::WorldSpeed() const { return WorldSpeedUp.curSpeed; }
int Calculation::GetReviveStage(int fromStage) const { return OtherProperty.GetReviveStage(fromStage); }

void Calculation::SetStage(int hisStage, int curStage, int curFloor, bool endless, int revive, bool newRecord) {
    Stage.InitData(hisStage, curStage, curFloor, endless, revive, newRecord);
    // Loaded data is no change to announce, so the flag is cleared before anything can dispatch
    // it.
    Stage.UnDirty();
    OtherProperty.ReCalcReviveReward();
    WorldSpeedUp.RefreshWorldSpeed();
}

void Calculation::StageChanged(int stage) {
    OtherProperty.ReCalcReviveReward();
    WorldSpeedUp.RefreshWorldSpeed();
    // Main tasks are measured by the best stage, while the event below carries the stage passed
    // in.
    MainTask.StageChanged(HistoryStage());
    BEventMgr::I().dispatchEvent(GameEvent::StageChange, stage);
}

void Calculation::SpeedChanged(double speed) { BEventMgr::I().dispatchEvent(GameEvent::SpeedChange, speed); }

BigNumber Calculation::GetReviveGold(int reviveStage) const {
    const CalcUtil& tuning = CalcUtil::I();
    const BigNumber gold =
        StageLogic::GetStageBaseGold(reviveStage + tuning.ReviveGoldStageOffSet) * tuning.ReviveGoldRatio;
    // Low stages still pay at least one gold for each monster of a floor.
    return BigNumber::Max(gold, tuning.FloorMonsterNum);
}

BigNumber Calculation::GetDiamondReviveNum() const {
    const CalcUtil& tuning = CalcUtil::I();
    const int stages = HistoryStage() - Math::ToInt(tuning.RelicFromStageBaseline) + tuning.DiamondReviveCoinOffSet;
    BigNumber points;
    // With a best stage of 90, a baseline of 100 and an offset of 5, stages is -5. The formula is
    // then skipped and the minimum value is paid.
    if (stages > 0) {
        points = (CalcOther::StageRelics(stages, HistoryStage()) + CalcOther::CalcReviveRewardWithHeroLevels()) *
                 StatBonusFactor(BonusType::ReviveReward);
    }
    return BigNumber::Max(points, tuning.DiamondReviveCoinMinValue).Round();
}

BigNumber Calculation::GetSkipStageGold(int fromStage, int skipNum, std::optional<BigNumber> baseGold) const {
    const CalcUtil& tuning = CalcUtil::I();
    if (!baseGold) {
        // Used only if the caller brings no base gold. The target stage is capped at the best one:
        // from 40, skipping 5 with an offset of 10 gives 55, but a best stage of 50 limits it to
        // 50.
        baseGold =
            StageLogic::GetStageBaseGold(std::min(fromStage + skipNum + tuning.SkipGoldStageOffSet, HistoryStage()));
    }
    // The minimum applies before the ratio, so a ratio below 1 can bring the result under
    // FloorMonsterNum.
    return BigNumber::Max(*baseGold, tuning.FloorMonsterNum) * tuning.SkipGoldRatio;
}

int Calculation::GetReviveEquipCount(int reviveStage) const {
    const int left = CalcUtil::I().EquipDropLimitPerDay - Equip.DailyDropCount();
    int count = 0;
    // The revive stage itself is not counted. With a limit of 20 and 18 drops today, the loop ends
    // once count reaches 2; a used-up limit gives 0.
    for (int stage = 1; stage < reviveStage && count < left; ++stage) count += Equip.StageDropAble(stage);
    return count;
}

BigNumber Calculation::GetGoldRainValue() const {
    const CalcItem* rain = Items.GetItemByType(ItemType::GoldRain);
    if (!rain) return 0;
    const int pastStage = Math::ToInt(static_cast<float>(Stage.historyStage) * 0.8f);
    // Integer division raises the factor once every 50 stages: stage 49 multiplies cfgValue by 1,
    // stage 120 by 3. Only the current stage's gold is scaled, not that of the past stage.
    const double factor = rain->cfgValue * (CurrentStage() / 50 + 1);
    return (StageLogic::GetStageBaseGold(pastStage) + StageLogic::GetStageBaseGold(CurrentStage()) * factor).Ceil();
}

int Calculation::GetOfflineTrulySeconds(int seconds, int preSeconds) const {
    const int limit = CalcUtil::I().OfflineIncomeTimeLimit * SecondsPerHour;
    // preSeconds is time already counted toward the limit. With 12 hours, or 43200 seconds, and
    // 40000 already used, 5000 new seconds yield 3200.
    return std::min(seconds, limit - std::clamp(preSeconds, 0, limit));
}

BigNumber Calculation::GetOfflineGoldPerHour(int curStage, int maxStage) const {
    const CalcUtil& tuning = CalcUtil::I();
    const int now = std::max(Math::ToInt(tuning.OfflineGoldCurStageRatio * curStage), 1);
    // Both stages are kept at 1 or higher, so a small ratio cannot ask for the gold of stage 0.
    const int best = std::max(Math::ToInt(tuning.OfflineGoldMaxStageRatio * std::max(now, maxStage)), 1);
    return (StageLogic::GetStageBaseGold(now) + StageLogic::GetStageBaseGold(best)) * tuning.OfflineGoldRatio *
           StatBonusFactor(BonusType::GoldOffLine) * SecondsPerHour;
}

BigNumber Calculation::GetOfflineGold(int seconds, int curStage, int hisStage) const {
    if (!CheckFuncOpen(FuncType::OffLineGold)) return 0;
    return (GetOfflineGoldPerHour(curStage, hisStage) * seconds / SecondsPerHour).Round();
}

double Calculation::GetOfflineStageSpeedPerHour(int hisStage) const {
    const CalcUtil& tuning = CalcUtil::I();
    // The bonus scales the flat part, and the best stage adds its own share. A base of 10 with a
    // bonus of 0.5, plus 3 percent of stage 300, gives 15 + 9 = 24 stages per hour.
    return tuning.OfflineStageSpeed * (1 + StatBonusValue(BonusType::OfflineFloorSpeed)) +
           (StatBonusValue(BonusType::OfflineFloorSpeedPercent) + tuning.OfflineStageSpeedPercent) * hisStage;
}

int Calculation::GetOfflineMaxStage(int historyMaxStage) const {
    const double share = CalcUtil::I().OfflineStageMax + StatBonusValue(BonusType::OfflineFloorMaxPercent);
    const int extra = GetStatBonus(BonusType::OfflineFloorMax).ToInt();
    // With a share of 0.8 and 10 extra, a record of 200 allows stage 170. The limit never passes
    // the record itself.
    return std::min(historyMaxStage, Math::FloorToInt(share * historyMaxStage + extra));
}

int Calculation::GetOfflineStageFoward(int offlineSeconds, int curStage, int hisStage) const {
    const double speed = GetOfflineStageSpeedPerHour(std::max(curStage, hisStage));
    const int stages = Math::FloorToInt(speed * offlineSeconds / SecondsPerHour);
    // A gain of 12 stages from 165 with a limit of 170 is cut to 5. A player already beyond the
    // limit gets 0, not a step back.
    return std::max(0, std::min(stages, GetOfflineMaxStage(hisStage) - curStage));
}

int Calculation::GetOfflineStageFowardNeedSeconds(int curStage, int hisStage) const {
    const int stages = GetOfflineMaxStage(hisStage) - curStage;
    const double speed = GetOfflineStageSpeedPerHour(std::max(curStage, hisStage));
    // Rounded up so that the time covers the whole distance: 5 stages at 24 per hour take 750
    // seconds. The tests give 0 when nothing is left to gain and avoid a division by zero.
    return stages > 0 && speed > 0 ? Math::CeilToInt(stages / (speed / SecondsPerHour)) : 0;
}
