/*
 * Takes a snapshot of the world's chances and speeds, so it has to be refreshed after a bonus or
 * base value changes.
 */
#include "model/bonus/GlobalBonus.h"

#include "config/CalcUtil.h"
#include "model/bonus/StatBonus.h"

void GlobalBonus::Refresh() {
    const CalcUtil& base = CalcUtil::I();
    // The base is 1 here, so a bonus of 0.2 gives 1.2.
    MoveSpeed = 1 + StatBonusValue(BonusType::MoveSpeed);
    SkipMonsterChance = base.SkipStageChance + StatBonusValue(BonusType::SkipStageChance);
    GoldBoxChance = base.ChestBoxChance + StatBonusValue(BonusType::GoldBoxChance);
    // Despite its name, MultiGoldBoxChance raises the multiplier and not the chance.
    GoldBoxMulti = base.GoldBoxMulti + StatBonusValue(BonusType::MultiGoldBoxChance);
    EliteChance = base.EliteChance + StatBonusValue(BonusType::EliteChance);
    Gold10xChance = base.Gold10xChance + StatBonusValue(BonusType::Gold10xChance);
    FairyChance = base.FairyChance + StatBonusValue(BonusType::FairyChance);
    MpMonsterChance = base.MpMonsterChance + StatBonusValue(BonusType::MpMonsterChance);
    MpMonsterValue = base.MpMonsterValue + StatBonusValue(BonusType::MpMonsterValue);
}
