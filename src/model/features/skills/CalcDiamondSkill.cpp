/*
 * Works out the price, damage, chance and range of a diamond skill from its table row and level.
 * The constructor and SetData both end in UpdateProperty, and Reset goes through the constructor,
 * so the cached numbers match the level; code that writes currentLevel directly would leave them
 * stale. UnlockAble only answers and spends nothing.
 */
#include "model/features/skills/CalcDiamondSkill.h"

#include "contracts/SaveRecords.h"
#include "core/Utils.h"
#include "model/features/Lists.h"
#include "model/features/skills/SpecialLevels.h"
#include "playerdata/PlayerUtil.h"
#include "tables/HeroTables.h"

CalcDiamondSkill::CalcDiamondSkill(const TableDiamondSkill& row)
    : diamondSkillId(row.ID),
      skillType(Utils::GetEnum<DiamondSkillType>(row.Type)),
      acquireType(Utils::GetEnum<AcquireType>(row.AcquireType)),
      cfgUnlockCost(row.UnlockCost),
      cfgMaxLevel(row.MaxLevel),
      cfg(&row) {
    UpdateProperty();
}

void CalcDiamondSkill::SetData(const DiamondSkillInfo& info, bool updateWatchTime) {
    isNew = info.isNew;
    currentLevel = std::min(info.level, cfgMaxLevel);
    unlockProgress = info.unlockProgress;
    // Without the flag, the watch time already held stays as it is.
    if (updateWatchTime) lastWatchTime = info.lastWatch;
    UpdateProperty();
}

void CalcDiamondSkill::Reset() { *this = CalcDiamondSkill(*cfg); }

bool CalcDiamondSkill::UnlockAble(int diamond) const {
    if (IsUnlocked()) return false;
    // For a video skill cfgUnlockCost is compared with the progress made, not with diamonds, and a
    // player with NoAds needs no progress.
    if (acquireType == AcquireType::Video) return PlayerUtil::I().NoAds() || unlockProgress >= cfgUnlockCost;
    return acquireType == AcquireType::Diamond && diamond >= cfgUnlockCost;
}

int CalcDiamondSkill::GetUpgradeCostAtLevel(int level) const {
    if (level >= cfgMaxLevel) return 0;
    // The table lists the level being reached, hence level + 1. With DiamondPerLevel 10,
    // SpecialLevel {5, 10} and SpecialUpgradeCost {100, 300}, going from 3 to 4 costs 30 and from
    // 4 to 5 costs 100.
    const auto special = std::ranges::find(cfg->SpecialLevel, level + 1);
    if (special == cfg->SpecialLevel.end()) return level * cfg->DiamondPerLevel;
    return AtOrLast(cfg->SpecialUpgradeCost, static_cast<int>(special - cfg->SpecialLevel.begin()));
}

double CalcDiamondSkill::GetSkillDamageAtLevel(int lv) const {
    return cfg->Damage + cfg->DamagePerLevel * std::max(0, lv - 1);
}

// Steps add up: a base of 0.1 with steps 0.05 and 0.1 at levels 5 and 10 gives 0.15 at level 5 and
// 0.25 at level 10.
double CalcDiamondSkill::GetSkillChanceAtLevel(int lv) const {
    return GetSpeicalValue(lv, cfg->Chance, cfg->SpecialLevel, cfg->ChanceAtSpecial);
}

double CalcDiamondSkill::GetSkillRangeAtLevel(int lv) const {
    return GetSpeicalValue(lv, cfg->Range, cfg->SpecialLevel, cfg->RangAtSpecial);
}

void CalcDiamondSkill::UpdateProperty() {
    nextLevelCost = GetUpgradeCostAtLevel(currentLevel);
    skillDamage = GetSkillDamageAtLevel(currentLevel);
    skillChance = GetSkillChanceAtLevel(currentLevel);
    skillRange = GetSkillRangeAtLevel(currentLevel);
}
