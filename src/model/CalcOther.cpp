/*
 * Computes what a revive pays and the stage it restarts from, and cycles or rounds the amounts of
 * the upgrade buttons. The reward is cached in CurReviveReward: a change of the ReviveReward bonus
 * recalculates it and marks it dirty, and DispatchDirty later announces it once, however many
 * recalculations came before.
 */
#include "model/CalcOther.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/OnlinePort.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcHeroAll.h"

namespace {

// With a maximum the cycle runs 1, 10, 100, -1 and back to 1, because -1 is not among the steps
// and an unlisted value restarts at 1.
int NextInCycle(std::initializer_list<int> steps, int current, bool hasMax) {
    const auto found = std::ranges::find(steps, current);
    if (found == steps.end()) return 1;
    if (found + 1 != steps.end()) return found[1];
    return hasMax ? -1 : 1;
}

}  // namespace

void CalcOther::OnRevive() {
    isReviveRelicsChange = false;
    CurReviveReward = 0;
}

BigNumber CalcOther::GetReviveReward(int stage) const {
    // Hero levels are added before the bonus factor, so the factor multiplies them too; rounding
    // comes last.
    return ((CalcReviveRewardAtStage(stage) + CalcReviveRewardWithHeroLevels()) *
            StatBonusFactor(BonusType::ReviveReward))
        .Round();
}

BigNumber CalcOther::CalcReviveRewardAtStage(int stage) {
    return StageRelics(stage - CalcUtil::I().RelicFromStageBaseline, stage);
}

double CalcOther::CalcReviveRewardWithHeroLevels() {
    return Calculation::I().Heros.GetHeroTotalLevels() * CalcUtil::I().RelicFromHeroLevel;
}

BigNumber CalcOther::StageRelics(double stages, int stage) {
    // At or below the baseline the stage part is zero, which also keeps a negative base out of the
    // power.
    if (stages <= 0) return 0;
    const CalcUtil& tuning = CalcUtil::I();
    // Tenfold for every full thousand of stages from 7000 on.
    const BigNumber lateGame(1, std::max(0, stage / 1000 - 6));
    return BigNumber::Pow(stages / tuning.RelicFromStageDivider, tuning.RelicFromStagePower) * lateGame;
}

int CalcOther::GetReviveStage(int fromStage) const {
    const CalcUtil& tuning = CalcUtil::I();
    const int beyond = std::max(0, fromStage - tuning.ReviveStageOffSet);
    const double kept = Math::ToInt((tuning.ReviveStageRatio + GetReviveRatioFromUnion()) * beyond) + 1.0;
    const int stage = Math::ToInt(kept + fromStage * StatBonusValue(BonusType::ReviveFloorPercent) +
                                  StatBonusValue(BonusType::ReviveFloor));
    // The upper bound makes a revive lose at least one stage. The lower bound is applied last, so
    // from stage 1, where the upper bound is 0, the result is still 1.
    return std::max(1, std::min(fromStage - 1, stage));
}

double CalcOther::GetReviveRatioFromUnion() const {
    const CalcUtil& tuning = CalcUtil::I();
    const double exp = std::max<double>(0, OnlinePort::I().GetUnionExp());
    // The share grows with diminishing returns: experience equal to the offset gives half of
    // ReviveStageRatioFromUnion, and more only approaches the whole.
    return tuning.ReviveStageRatioFromUnion * exp / (exp + tuning.ReviveStageOffsetFromUnion);
}

int CalcOther::GetNextAddLevelValue(int curTypeValue, bool hasMax) {
    return NextInCycle({1, 10, 100}, curTypeValue, hasMax);
}

int CalcOther::GetArtifactNextAddLevelValue(int curTypeValue, bool hasMax) {
    return NextInCycle({1, 10, 25, 100}, curTypeValue, hasMax);
}

int CalcOther::GetUpLevelToTenPower(int startLevel, int upLevels) const {
    if (!upToTenPower) return upLevels;

    const int target = startLevel + upLevels;
    // The size of the target picks the step. From 37 with 10 levels the target 47 rounds down to
    // 40, so 3 levels are bought.
    const int step = target < 40 ? 1 : target < 400 ? 10 : target < 4000 ? 100 : 1000;
    const int levels = target / step * step - startLevel;
    // Rounding down can land at or below the start, and one more step then corrects it: from 47
    // with 1 level, 40 - 47 = -7 becomes 3, ending on 50.
    return levels > 0 ? levels : levels + step;
}

void CalcOther::ReCalcReviveReward() {
    isReviveRelicsChange = true;
    CurReviveReward = GetReviveReward(Calculation::I().CurrentStage());
}

void CalcOther::RefreshDataByBonusChange(BonusType btype) {
    if (btype == BonusType::ReviveReward) ReCalcReviveReward();
}

void CalcOther::DispatchDirty() {
    // The flag is cleared before the event goes out, so a recalculation made by a listener stays
    // marked for the next dispatch.
    if (std::exchange(isReviveRelicsChange, false)) {
        BEventMgr::I().dispatchEvent(GameEvent::UpdateCurrentReviveReward, CurReviveReward);
    }
}
