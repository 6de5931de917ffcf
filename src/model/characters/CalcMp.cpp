/*
 * Keeps the mana and derives its maximum, recovery and drain from tuning values and bonuses.
 * Spending, recovery and drain all go through AddMp, which clamps the result and marks a real
 * change for DispatchDirty to store and announce.
 */
#include "model/characters/CalcMp.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/StatBonus.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/PlayerUtil.h"

void CalcMp::AddMp(double delta, bool isForceTo) {
    const double before = mp;
    mp = std::max(0.0, std::min(isForceTo ? delta : mp + delta, mpMax));
    isDirty |= mp != before;
}

void CalcMp::ReturnMp(int num) {
    // Marked by hand because AddMp sets no mark when the mana is already full.
    isDirty = true;
    AddMp(num);
}

void CalcMp::RecoverToFull() {
    isDirty = true;
    AddMp(mpMax, true);
}

bool CalcMp::CostMp(int costNum) {
    if (mp < costNum) return false;
    AddMp(-costNum);
    // Paid back after the cost, or the maximum would cut the refund off. At 100 of 100, a cost of
    // 40 with a return of 0.25 leaves 60, then 70.
    AddMp(mpReturn * costNum);
    return true;
}

int CalcMp::OnDamageSuckMp() {
    if (!RandomLogic::Random(mpSuckChance)) return -1;
    // The difference counts only what fitted: at 95 of 100, a drain of 10 reports 5.
    const double before = mp;
    AddMp(mpSuck);
    return Math::ToInt(mp - before);
}

void CalcMp::UpdateStats() {
    const CalcUtil& tuning = CalcUtil::I();
    isDirty = true;
    mpMax = tuning.PlayerBaseMp + StatBonusValue(BonusType::MpMax);
    mpSuck = mpMax * tuning.PlayerMpSuckPercent;
    mpSuckChance = StatBonusValue(BonusType::MpSuck);
    mpReturn = StatBonusValue(BonusType::MpReturn);
    // The bonus is counted per minute.
    mpRecover = (tuning.PlayerBaseMpRecover + StatBonusValue(BonusType::MpRecover) / 60) *
                (1 + StatBonusValue(BonusType::MpRecoverPercent));
    // Pulls the mana under a lowered maximum, and brings a value loaded by SetData into range.
    AddMp(0);
}

void CalcMp::RefreshDataByBonusChange(BonusType btype) {
    using enum BonusType;
    if (btype == MpRecover || btype == MpRecoverPercent || btype == MpMax || btype == MpSuck || btype == MpReturn) {
        UpdateStats();
    }
}

void CalcMp::DispatchDirty() {
    if (!std::exchange(isDirty, false)) return;
    const GameMpInfo info = GameParamFormatter::FormatMpInfo(*this);
    PlayerUtil::I().SetPlayerMp(info.Mp);
    BEventMgr::I().dispatchEvent(GameEvent::UpdateMp, info);
}
