/*
 * Tracks the current stage and the best one, and holds offline gold until it is collected. The
 * per-second update stamps the time from which GetOfflineSeconds measures the absence.
 */
#include "playerdata/comps/CompStage.h"

#include <utility>
#include "contracts/OnlinePort.h"
#include "core/BLog.h"
#include "core/Math.h"

void CompStage::FillDefaults() {
    HistoryStage = CurrentStage = CurrentFloor = 1;
    OffLineStartTime = DateTime::Now();
}

void CompStage::UpdateStageData(int stage, int floor, bool endless) {
    CurrentStage = stage;
    CurrentFloor = floor;
    IsEndless = endless;
}

int CompStage::GetOfflineSeconds() const { return Math::ToInt((DateTime::Now() - OffLineStartTime).TotalSeconds()); }

void CompStage::AddOfflineGold(BigNumber offlineGold, int seconds) {
    // Only collecting frees the hours again, and without gold there is nothing to collect.
    if (offlineGold <= 0) return;
    UnCatchedOfflineGold += offlineGold;
    AddToCounter(OffLineGoldTime, seconds);
}

BigNumber CompStage::RecieveOfflineIncome() {
    // An empty claim is logged, but still resets the time and returns what is there.
    if (UnCatchedOfflineGold <= 0) {
        BLog::Log("离线金币被清空！！！！！");
        OnlinePort::I().LogIdleCash(IdleCashLogType::Error);
    }
    OffLineGoldTime = 0;
    // Hands over the amount and zeroes it in one step, so it is not paid twice.
    return std::exchange(UnCatchedOfflineGold, BigNumber());
}

void CompStage::UpdatePerSecond() {
    OffLineStartTime = DateTime::Now();
    SetDirty(true);
}

void CompStage::OnRevive(int stage) {
    // This must come before UpdateStageData overwrites CurrentStage. Equalling the best counts as
    // a record too.
    if (CurrentStage >= HistoryStage) {
        StageNewRecord = true;
        HistoryStage = CurrentStage;
    }
    UpdateStageData(stage, 1, false);
    AddToCounter(ReviveNum, 1);
}
