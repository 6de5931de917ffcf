#pragma once

#include "playerdata/IUserComp.h"

// Today's fairy diamonds, and the skills that fairies have lent.
class CompFairy : public UserComp<CompFairy> {
public:
    static constexpr std::string_view Key = "CompFairy";

    DateTime LastDiamondRecieveTime;
    int RecieveDiamondTimes = 0;
    std::vector<FairySkillInfo> fairySkills;
    RECORD_FIELDS(LastDiamondRecieveTime, RecieveDiamondTimes, fairySkills)

    void OnDiamondRecieved();
    // A skill with no time left is removed.
    void UpdateFairySkillState(int skillId, int level, int timeLast, DateTime startTime);

    void OnDayChange() override;

private:
    void AfterLoad() override;
    void StartDay();
};
