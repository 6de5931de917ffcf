/*
 * Saves the active skills as one list searched by id. A revive empties it, so skills must be
 * unlocked again.
 */
#pragma once

#include "playerdata/IUserComp.h"

// The player's active skills.
class CompSkill : public UserComp<CompSkill> {
public:
    static constexpr std::string_view Key = "CompSkill";

    // GetSkillInfo points into this vector, so adding or clearing skills can invalidate its
    // result.
    std::vector<SkillInfo> skillList;
    RECORD_FIELDS(skillList)

    SkillInfo* GetSkillInfo(int skillId) { return RecordLists::FindBy(skillList, &SkillInfo::skillId, skillId); }
    bool UnlockSkill(int skillId);
    bool UpgradeSkill(int skillId, int addLevel);
    void UpdateSkillState(int skillId, SkillState state, DateTime stateStartTime);

    void OnRevive(int) override { skillList.clear(); }

private:
    void AfterLoad() override;
};
