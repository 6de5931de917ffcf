/*
 * Adds up frame time scaled by the world speed while the bonus is above zero, and orders a hero
 * attack once the sum passes the interval.
 */
#include "model/automation/CalcPlayerAutoAttack.h"

#include "contracts/BattlePort.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"

void CalcPlayerAutoAttack::RefreshOpenStatus() {
    const double interval = Calculation::I().GetUnionBonus(BonusType::PlayerAutoAttack).ToDouble();
    const bool granted = interval > 0;
    if (granted == isOpen) return;
    isOpen = granted;
    AutoAttackTick = 0;
    AutoAttackInterval = interval;
}

void CalcPlayerAutoAttack::RefreshDataByBonusChange(BonusType type) {
    if (type == BonusType::PlayerAutoAttack) RefreshOpenStatus();
}

void CalcPlayerAutoAttack::UpdatePerFrame() {
    if (!isOpen) return;
    AutoAttackTick += Calculation::I().WorldSpeed() * engine::Time::I().Delta();
    // With an interval of 0.5, a tick of 0.58 strikes and restarts from 0; the extra 0.08 is
    // dropped.
    if (AutoAttackTick <= AutoAttackInterval) return;
    AutoAttackTick = 0;
    BattlePort::I().MakeHeroAttack();
}
