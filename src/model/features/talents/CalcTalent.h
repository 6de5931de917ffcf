#pragma once

#include "contracts/StageTypes.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct TableTalent;
struct TalentInfo;

// One node of the talent trees: a passive bonus, a skill that fires on hits, or a switch for an automation.
class CalcTalent {
public:
    explicit CalcTalent(const TableTalent& row);
    void SetData(const TalentInfo& info);
    void Reset();

    void SetLevel(int lv);
    void Unlock();
    // Unlocking counts as the first of the levels.
    void AddLevel(int addnum);
    void OnOrOff();
    void LookTalent() { isNew = false; }
    // Gives the points back. What a VIP right or signing in unlocked stays unlocked.
    void ResetTalent();

    bool IsUnlock() const { return currentLevel > 0; }
    bool IsMax() const { return cfgMaxLevel > 0 && currentLevel >= cfgMaxLevel; }
    bool IsSkill() const { return cfgBounsType == TalentBounsType::Skill; }
    bool IsBunus() const { return cfgBounsType == TalentBounsType::Passive; }
    bool IsSpecial() const { return cfgBounsType == TalentBounsType::Special; }

    // Prices in talent points.
    int GetUnlockPoint() const { return acquireType == AcquireType::TalentPoint ? cfgUnlockCost : 0; }
    int GetLvToLvPoint(int min, int max) const;
    // All that reaching the level costs; 0 stands for the current level.
    int GetExpendPoint(int lv = 0) const;
    int GetNextLvPoint() const { return GetLvToLvPoint(currentLevel, currentLevel + 1); }

    BigNumber CalcPassiveAttr(int lv) const;
    BigNumber GetSpecialValueAtLv(int lv) const;
    // What a special node's level asks for: a stage reached, or a number of points earned.
    BigNumber GetSpecialUpgraderCost(int lv) const;
    double GetSkillDamageAtLevel(int lv) const;
    double GetSkillChanceAtLevel(int lv) const;
    double GetSkillRangeAtLevel(int lv) const;

    // Rolls for a proc, unless the last one was too recent.
    bool CheckChance(double chance);
    bool CheckChance(double chance, MonsterType monType);

    int talentId;
    int frontId;
    // A skill node has the first of these and every other node the second.
    DiamondSkillType skillType = DiamondSkillType::None;
    BonusType bonusType = BonusType::None;
    AcquireType acquireType;
    int cfgMaxLevel;  // not positive: no cap
    int cfgUnlockCost;
    int cfgTab;
    TalentBounsType cfgBounsType;
    TalentGrowType cfgGrowType;
    const TableTalent* cfg;

    int currentLevel = 0;
    int historyMaxLv = 0;
    bool open = true;
    bool isNew = false;
    int unlockProgress = 0;
    DateTime lastWatchTime;
    BigNumber skillDamage;  // the node's value, whatever its kind
    double skillRange = 0;
    double skillChance = 0;
    double lastActiveTimeDelta = 0;  // seconds since the last proc

private:
    void UpdateProperty();
};
