/*
 * Copies talents from the model into the saved records, adding those that are missing. SyncTalent
 * overwrites with the model's values, while SyncDiamondSkill adds its points to the total on each
 * call and only ever raises levels.
 */
#include "playerdata/comps/CompTalent.h"

#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/comps/UnlockProgress.h"

void CompTalent::AfterLoad() {
    TotalTalentPoint = std::max(TotalTalentPoint, 0);
    RewardPointStage = std::max(RewardPointStage, 0);
}

void CompTalent::SyncTalent(const CalcTalentAll& talentAll) {
    TotalTalentPoint = talentAll.TotalTalentPoint;
    for (const CalcTalent* talent : talentAll.Talents) {
        TalentInfo& saved = GetTalentInfo(talent->talentId);
        saved.level = talent->currentLevel;
        saved.open = talent->open;
        saved.historyMaxLv = talent->historyMaxLv;
    }
}

void CompTalent::SyncDiamondSkill(const CalcTalentAll& talentAll) {
    AddToCounter(TotalTalentPoint, talentAll.SyncTalentPoint);
    for (const CalcTalent* talent : talentAll.Talents) {
        // The model holds only the converted talents as yet; those the player already has must not be lowered.
        TalentInfo& saved = GetTalentInfo(talent->talentId);
        // A saved level 5 stays 5 when the model has 3.
        saved.level = std::max(saved.level, talent->currentLevel);
    }
}

void CompTalent::AddSkillUnlockProgress(int skillId) {
    // The talent may be missing from the model: AdvanceUnlock checks for null and then just counts
    // one step.
    AdvanceUnlock(GetTalentInfo(skillId), Calculation::I().GetTalent(skillId));
}
