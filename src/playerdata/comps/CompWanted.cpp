#include "playerdata/comps/CompWanted.h"

#include "core/Util.h"
#include "model/features/wanted/CalcWanted.h"
#include "tables/DataCache.h"
#include "tables/StageTables.h"

int CompWanted::GetThemeId() {
    const auto themes =
        DataCache::GetTableDataList<TableTheme>([](const TableTheme& row) { return row.IsActivity <= 0; });
    return themes.empty() ? 0 : themes[Util::RandomInt(0, static_cast<int>(themes.size()))]->ID;
}

void CompWanted::CheckThemeIdIsNull() {
    for (auto& slot : wantedList) {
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
