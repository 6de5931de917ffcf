#pragma once

#include "playerdata/IUserComp.h"

class CalcTalentAll;

// The talent trees and the points earned for them.
class CompTalent : public UserComp<CompTalent> {
public:
    static constexpr std::string_view Key = "CompTalent";

    int TotalTalentPoint = 0;
    std::vector<TalentInfo> list_talent;
    int RewardPointStage = 0;  // revives have paid points up to this stage
    RECORD_FIELDS(TotalTalentPoint, list_talent, RewardPointStage)

    // Adds the record when there is none.
    TalentInfo& GetTalentInfo(int id) { return RecordLists::FindOrAdd(list_talent, &TalentInfo::talentId, id); }

    void SyncTalent(const CalcTalentAll& talentAll);
    // Stores the talents made from diamond skills, with the points they are worth.
    void SyncDiamondSkill(const CalcTalentAll& talentAll);
    void SetRewardPointStage(int stage) { RewardPointStage = std::max(RewardPointStage, stage); }
    void AddSkillUnlockProgress(int skillId);

private:
    void AfterLoad() override;
};
