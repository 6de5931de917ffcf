#pragma once

#include "playerdata/IUserComp.h"

// How far the player has come, and the gold earned while away.
class CompStage : public UserComp<CompStage> {
public:
    static constexpr std::string_view Key = "CompStage";

    int ReviveNum = 0;
    int HistoryStage = 0;  // the best before the latest revive
    int CurrentStage = 0;
    int CurrentFloor = 0;
    bool IsEndless = false;
    DateTime OffLineStartTime;  // the last second the game ran
    BigNumber UnCatchedOfflineGold;
    int OffLineGoldTime = 0;  // the seconds that gold stands for
    bool StageNewRecord = false;
    RECORD_FIELDS(ReviveNum, HistoryStage, CurrentStage, CurrentFloor, IsEndless, OffLineStartTime,
                  UnCatchedOfflineGold, OffLineGoldTime, StageNewRecord)

    void UpdateStageData(int stage, int floor, bool endless);
    void ResetStageRecord() { StageNewRecord = false; }

    // Negative after the clock was set back.
    int GetOfflineSeconds() const;
    void AddOfflineGold(BigNumber offlineGold, int seconds);
    // Takes all the uncollected gold.
    BigNumber RecieveOfflineIncome();

    void UpdatePerSecond() override;
    void OnRevive(int stage) override;

private:
    void FillDefaults() override;
};
