/*
 * Caps the product of item speed and talent speed and keeps the result in curSpeed.
 */
#include "model/automation/CalcWorldSpeedUp.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "model/Calculation.h"
#include "model/bonus/BonusSources.h"
#include "model/bonus/StatBonus.h"

double CalcWorldSpeedUp::GetTalentSpeed() const {
    // The limit stage itself still counts: with a limit of 50, stage 50 gets the talent's speed
    // and stage 51 gets 1.
    return isOpen && stageLimit >= Calculation::I().CurrentStage() ? CalcUtil::I().TalentSpeedValue : 1;
}

double CalcWorldSpeedUp::CalcWorldSpeed() const {
    return std::min<double>(Calculation::I().ItemBonusValue().ItemSpeed * GetTalentSpeed(),
                            CalcUtil::I().AllSpeedUpMax);
}

void CalcWorldSpeedUp::UpdateStats() {
    // The limit must be stored first, because GetTalentSpeed compares it with the current stage.
    stageLimit = StatBonus(BonusType::TimeSpeedUp).ToInt();
    RefreshWorldSpeed();
}

void CalcWorldSpeedUp::RefreshWorldSpeed() {
    const double speed = CalcWorldSpeed();
    if (speed == curSpeed) return;
    curSpeed = speed;
    Calculation::I().SpeedChanged(speed);
}

void CalcWorldSpeedUp::RefreshDataByBonusChange(BonusType type) {
    if (type == BonusType::TimeSpeedUp) UpdateStats();
}
