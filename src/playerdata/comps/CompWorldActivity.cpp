/*
 * Counts the attempts on the current boss and queues damage reports until they are confirmed.
 */
#include "playerdata/comps/CompWorldActivity.h"

#include "config/CalcUtil.h"

void CompWorldActivity::Challenge(int bossIndex) {
    lastAtkBossIndex = bossIndex;
    // Capping before adding keeps the count within the limit: with a limit of 3, both 2 and 3 give
    // 3.
    atkCount = std::min(atkCount, CalcUtil::I().AtkBossLimit - 1) + 1;
}

int CompWorldActivity::CheckBossAtkCount(int bossId) {
    if (bossId > 0 && bossId != lastAtkBossIndex) atkCount = 0;
    return atkCount;
}

void CompWorldActivity::KeepReport(BossReport report) {
    constexpr size_t mostKept = 3 * 3;
    unsentReports.push_back(std::move(report));
    if (unsentReports.size() > mostKept) unsentReports.erase(unsentReports.begin());
}
