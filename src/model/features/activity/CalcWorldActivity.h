#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/DBWorldBossData.h"
#include "model/features/activity/CalcWorldActivityData.h"

// Decides which world activity is on, and keeps what the server has told of it.
class CalcWorldActivity {
public:
    void InitActivityData() { Reset(); }
    void SetData(const std::vector<int>& takenRewardIds, int attacksUsed);
    void Reset() { *this = {}; }

    void UpdatePerSecond();
    void DispatchDirty();

    // The server's replies.
    void OnNetDataBack(const DBWorldBossData& record);
    void RefreshBossNetData(const std::string& bossKey, const BigNumber& damage);
    void GMClearBossData();

    // Hands `atkCount` to the live boss.
    void ResetAtkCount();
    // Records a kill-count reward as taken.
    void GetReward(int rewardId);
    bool Rewarded(int rewardId) const;

    bool isDirty = false;
    int killCount = 0;
    int atkCount = 0;
    std::unique_ptr<CalcWorldActivityData> currentActivity;
    std::vector<int> rewardIds;

private:
    void PrepareNextActivity();
    void OpenActivity(int id);
    void RefreshCurrentActivtyNetData();

    std::vector<CalcActivityOpenCondition> openConditions;
    std::optional<DBWorldBossData> netBoss;  // each reply replaces the last
};
