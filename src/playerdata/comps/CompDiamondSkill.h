#pragma once

#include "playerdata/IUserComp.h"

// The diamond skills, which talents have replaced.
class CompDiamondSkill : public UserComp<CompDiamondSkill> {
public:
    static constexpr std::string_view Key = "CompDiamondSkill";

    std::vector<DiamondSkillInfo> skillList;
    bool IsSync = false;  // converted into talents; saves from before the talents lack it
    RECORD_FIELDS(skillList, IsSync)

    DiamondSkillInfo* GetSkillInfo(int skillId) {
        return RecordLists::FindBy(skillList, &DiamondSkillInfo::skillId, skillId);
    }
    void UnlockSkill(int skillId, bool isNew);
    void UpgradeSkill(int skillId);
    void LookSkill(int skillId);
    void AddSkillUnlockProgress(int skillId);

private:
    void FillDefaults() override { IsSync = true; }
    DiamondSkillInfo& AddSkillInfo(int skillId);
};
