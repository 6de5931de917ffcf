/*
 * Counts how often fairy diamonds were received today and keeps the lent skills with their level
 * and time. The time of the last receipt also marks the day that the count belongs to.
 */
#include "playerdata/comps/CompFairy.h"

#include "model/Calculation.h"

void CompFairy::AfterLoad() {
    if (IsLaterDayThan(LastDiamondRecieveTime)) StartDay();
    // A start time ahead of the clock, as after the clock was set back, is pulled to now, so that
    // the elapsed time cannot be negative.
    for (auto& skill : fairySkills) skill.startTime = std::min(skill.startTime, DateTime::Now());
}

void CompFairy::StartDay() {
    LastDiamondRecieveTime = DateTime::Now();
    RecieveDiamondTimes = 0;
}

void CompFairy::OnDayChange() {
    StartDay();
    // Only a day change resets the model's counter as well; AfterLoad calls StartDay alone.
    Calculation::I().SetFairyDiamondRecieveTimes(0);
}

void CompFairy::OnDiamondRecieved() {
    AddToCounter(RecieveDiamondTimes, 1);
    LastDiamondRecieveTime = DateTime::Now();
}

void CompFairy::UpdateFairySkillState(int skillId, int level, int timeLast, DateTime startTime) {
    if (timeLast <= 0) return RecordLists::RemoveBy(fairySkills, &FairySkillInfo::skillId, skillId);
    RecordLists::FindOrAdd(fairySkills, &FairySkillInfo::skillId, skillId) = {skillId, level, timeLast, startTime};
}
