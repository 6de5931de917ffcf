/*
 * Changes the saved skills by id; an id that is not in the list is ignored by upgrades and state
 * changes.
 */
#include "playerdata/comps/CompSkill.h"

void CompSkill::AfterLoad() {
    for (auto& skill : skillList) {
        const bool timed = skill.skillState == SkillState::USING || skill.skillState == SkillState::COOLDOWN;
        // If the clock was set back, a saved start can lie in the future; pulling it to now keeps
        // the state from lasting longer than its full time.
        if (timed) skill.stateStartTime = std::min(skill.stateStartTime, DateTime::Now());
    }
}

bool CompSkill::UnlockSkill(int skillId) {
    if (GetSkillInfo(skillId)) return false;
    skillList.push_back({.skillId = skillId, .skillLevel = 1, .skillState = SkillState::READY});
    return true;
}

bool CompSkill::UpgradeSkill(int skillId, int addLevel) {
    SkillInfo* skill = GetSkillInfo(skillId);
    if (skill) AddToCounter(skill->skillLevel, addLevel);
    return skill != nullptr;
}

void CompSkill::UpdateSkillState(int skillId, SkillState state, DateTime stateStartTime) {
    if (SkillInfo* skill = GetSkillInfo(skillId)) {
        skill->skillState = state;
        skill->stateStartTime = stateStartTime;
    }
}
