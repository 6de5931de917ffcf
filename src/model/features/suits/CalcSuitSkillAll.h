#pragma once

#include "model/features/StableList.h"
#include "model/features/suits/CalcSuitSkill.h"

class CalcSuit;

// The suit skills the party has earned. Starts by chance share one cool-down, so that they do not pile up.
class CalcSuitSkillAll {
public:
    void SetData(const std::vector<CalcSuit*>& suitList);
    void OnSuitActive(const CalcSuit& suit);
    void AddSkill(int skillId, int belongHero);
    void Reset() { *this = {}; }
    void UpdatePerFrame();

    // Rolls for the hero's skill, or without a hero for every skill of that trigger. Returns the one that started.
    CalcSuitSkill* CheckSkillActive(SkillActiveType activeType, int heroId);
    // Starts a ready skill with no roll and no regard for the common cool-down.
    CalcSuitSkill* ForceActiveSkill(SuitSkillType skillType);

    const std::vector<CalcSuitSkill*>& GetSkillList() const { return Skills; }
    CalcSuitSkill* GetSkill(int id) const { return Skills.Find(&CalcSuitSkill::skillId, id); }
    CalcSuitSkill* GetSkillByType(SuitSkillType type) const { return Skills.Find(&CalcSuitSkill::skillType, type); }
    CalcSuitSkill* GetSkillByHero(int heroId) const { return Skills.Find(&CalcSuitSkill::belongHero, heroId); }
    bool IsSkillReady(SuitSkillType type) const;
    bool IsCommonCDOver() const;

    StableList<CalcSuitSkill> Skills;

private:
    bool TryToActiveSkill(CalcSuitSkill& skill);

    float CommonCD = 0;  // seconds since the last start by chance
};
