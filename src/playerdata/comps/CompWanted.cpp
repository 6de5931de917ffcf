/*
 * Copies wanted tasks from the model into saved slots and gives a theme to those without one.
 */
#include "playerdata/comps/CompWanted.h"

#include "model/features/wanted/CalcWanted.h"
#include "model/stage/StageLogic.h"

int CompWanted::GetThemeId() { return StageLogic::GetRandomThemeId(); }

void CompWanted::CheckThemeIdIsNull() {
    for (auto& slot : wantedList) {
        // When no theme is available the slot stays at 0, and the next load, login or update tries
        // again.
        if (slot.themeId <= 0) slot.themeId = GetThemeId();
    }
}

void CompWanted::UpdateWantedInfo(const CalcWanted& calcInfo) {
    WantedInfo& slot = RecordLists::FindOrAdd(wantedList, &WantedInfo::id, calcInfo.wantedId);
    slot.quality = calcInfo.curQuality;
    slot.state = calcInfo.curState;
    slot.startTime = calcInfo.startTime;
    slot.heros = calcInfo.heros;
    CheckThemeIdIsNull();
}

void CompWanted::UpdateDailyFresh(int num, DateTime time) {
    dailyFreshNum = num;
    dailyFreshTime = time;
}
