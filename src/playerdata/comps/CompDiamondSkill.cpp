/*
 * Keeps one record per diamond skill with its level, new mark and unlock progress. Unlocking and
 * adding progress create a missing record, while upgrading and looking leave an unknown skill
 * alone.
 */
#include "playerdata/comps/CompDiamondSkill.h"

#include "model/features/skills/CalcDiamondSkill.h"
#include "playerdata/comps/UnlockProgress.h"

DiamondSkillInfo& CompDiamondSkill::AddSkillInfo(int skillId) {
    if (DiamondSkillInfo* skill = GetSkillInfo(skillId)) return *skill;
    return skillList.emplace_back(DiamondSkillInfo{.skillId = skillId, .lastWatch = DateTime::Now()});
}

void CompDiamondSkill::UnlockSkill(int skillId, bool isNew) {
    DiamondSkillInfo& skill = AddSkillInfo(skillId);
    skill.isNew = isNew;
    // Lifts a fresh record to level 1 but never lowers one: unlocking a level 5 skill again leaves
    // it at 5.
    skill.level = std::max(skill.level, 1);
}

void CompDiamondSkill::UpgradeSkill(int skillId) {
    // An upgraded skill counts as seen, so it loses its new mark too.
    LookSkill(skillId);
    if (DiamondSkillInfo* skill = GetSkillInfo(skillId)) AddToCounter(skill->level, 1);
}

void CompDiamondSkill::LookSkill(int skillId) {
    if (DiamondSkillInfo* skill = GetSkillInfo(skillId)) skill->isNew = false;
}

void CompDiamondSkill::AddSkillUnlockProgress(int skillId) {
    AdvanceUnlock(AddSkillInfo(skillId), Calculation::I().GetDiamondSkill(skillId));
}
