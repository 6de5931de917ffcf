#pragma once

#include "contracts/GameEnums.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct SkillInfo;
struct TableActiveSkill;

// One of the skills the player casts: its numbers at its level, and its round of ready, in use, cooling down.
// Gold, mana and saving are the caller's.
class CalcActiveSkill {
public:
    explicit CalcActiveSkill(const TableActiveSkill& row);
    void SetData(const SkillInfo& info);
    void Reset();

    void Unlock();
    void UpgradeLevels(int levels);
    void UseSkill() { ChangeSkillState(SkillState::USING); }
    void ChangeSkillState(SkillState next);
    void UpdateSkillState();

    void UpdateStats();
    void RefreshDataByBonusChange(BonusType type);
    void UnDirty() { isDirty = false; }

    bool IsBuff() const { return cfgTime > 0; }
    bool IsUnlocked() const { return currentLevel > 0; }
    bool IsActive() const { return IsUnlocked() && state == SkillState::USING; }
    bool UseAble() const { return IsUnlocked() && state == SkillState::READY; }
    bool IsSkillMaxLv() const { return LevelsLeft() <= 0; }

    double GetSkillBaseValueAtLevel(int lv) const;
    BigNumber GetSkillValueAtLevel(int lv) const;
    double GetMpCostAtLevel(int lv) const;
    // Zero for the skills that do not strike.
    BigNumber GetSkillDamage() const { return StrikeDamage(skillValue); }
    BigNumber GetSkillDamageAtLevel(int lv) const { return StrikeDamage(GetSkillValueAtLevel(lv)); }

    double UnlockCost() const;
    BigNumber GetUpgradeCostByLevel(int level) const;
    BigNumber GetUpgradeCostByMultiLevels(int levels) const;
    // At least 1, so that a button always has a price to show.
    int GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& gold) const;

    bool isDirty = true;
    int skillId;
    int currentLevel = 0;
    ActiveSkillType skillType;
    BonusType passiveType;  // what it feeds while in use
    BigNumber skillValue;
    double mpCost = 0;
    double activeTime = 0;
    SkillState state = SkillState::NONE;
    DateTime stateStartTime;
    double stateNeedTime = 0;
    int cfgRequireLv;
    double cfgTime;
    const TableActiveSkill* cfg;

private:
    int LevelsLeft() const;
    double StateLength() const;
    void UpdateNumbers();
    BigNumber StrikeDamage(const BigNumber& value) const;
    BigNumber StepCost(int level) const;
    double CostGrowth() const;
};
