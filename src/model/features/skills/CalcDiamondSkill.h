#pragma once

#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct DiamondSkillInfo;
struct TableDiamondSkill;

// A proc skill in the form it had before the talent tree. It is still shown, priced and unlocked, but only
// talents fire.
class CalcDiamondSkill {
public:
    explicit CalcDiamondSkill(const TableDiamondSkill& row);
    void SetData(const DiamondSkillInfo& info, bool updateWatchTime);
    void SetNew(bool value) { isNew = value; }
    void Reset();

    bool IsUnlocked() const { return currentLevel > 0; }
    bool AtMaxLevel() const { return currentLevel >= cfgMaxLevel; }
    bool UnlockAble(int diamond) const;

    // The diamonds that lead from `level` to the next; 0 at the top.
    int GetUpgradeCostAtLevel(int level) const;
    double GetSkillDamageAtLevel(int lv) const;
    double GetSkillChanceAtLevel(int lv) const;
    double GetSkillRangeAtLevel(int lv) const;

    int diamondSkillId;
    bool isNew = false;
    DiamondSkillType skillType;
    AcquireType acquireType;
    int cfgUnlockCost;
    int cfgMaxLevel;
    const TableDiamondSkill* cfg;

    int currentLevel = 0;
    int unlockProgress = 0;
    int nextLevelCost = 0;
    double skillDamage = 0;
    double skillRange = 0;
    double skillChance = 0;
    DateTime lastWatchTime;

private:
    void UpdateProperty();
};
