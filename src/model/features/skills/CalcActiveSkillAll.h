#pragma once

#include "model/features/StableList.h"
#include "model/features/skills/CalcActiveSkill.h"

// The player's active skills. They belong to one run: a revive locks them again.
class CalcActiveSkillAll {
public:
    void InitSkillList();
    void SetData(const std::vector<SkillInfo>& skillList);
    void Reset();
    void OnRevive() { Reset(); }

    const std::vector<CalcActiveSkill*>& GetSkillList() const { return Skills; }
    CalcActiveSkill* GetSkill(int id) const { return Skills.Find(&CalcActiveSkill::skillId, id); }
    CalcActiveSkill* GetSkillByType(ActiveSkillType t) const { return Skills.Find(&CalcActiveSkill::skillType, t); }
    bool HasUnlockedSkill() const { return Skills.Find(&CalcActiveSkill::IsUnlocked) != nullptr; }
    int GetUnlockedBuffSkillCount() const;

    bool UnlockSkill(int id);
    bool UpgradeSkill(int id, int levels);
    // A forced use ignores level and state.
    bool UseSkill(int id, bool force);

    void UpdateStats();
    void RefreshDataByBonusChange(BonusType type);
    void UpdatePerFrame();
    void DispatchDirty();
    void UnDirty();

    StableList<CalcActiveSkill> Skills;
    CalcActiveSkill* GoldHandSkill = nullptr;
};
