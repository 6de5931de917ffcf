#pragma once

#include "model/features/StableList.h"
#include "model/features/skills/CalcDiamondSkill.h"

// Every diamond skill of the table. They never fire, so there is nothing to tick.
class CalcDiamondSkillAll {
public:
    void InitDiamondSkillList();
    void SetData(const std::vector<DiamondSkillInfo>& skillList);
    void Reset();

    const std::vector<CalcDiamondSkill*>& GetDiamondSkillList() const { return DiamondSkills; }
    CalcDiamondSkill* GetDiamondSKill(int id) const {
        return DiamondSkills.Find(&CalcDiamondSkill::diamondSkillId, id);
    }
    CalcDiamondSkill* GetDiamondSKillByType(DiamondSkillType type) const {
        return DiamondSkills.Find(&CalcDiamondSkill::skillType, type);
    }

    StableList<CalcDiamondSkill> DiamondSkills;
};
