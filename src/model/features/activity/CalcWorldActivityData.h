#pragma once

#include <optional>
#include <vector>

#include "contracts/SpecialThemeStageInfo.h"
#include "model/features/activity/ActivityWindow.h"
#include "model/features/activity/WorldBossClientData.h"

struct DBWorldBossData;
struct TableTheme;

// One world activity: a chain of bosses, each alive for a fixed stretch of server time.
class CalcWorldActivityData : public ActivityWindow {
public:
    // The row's BossTime must be positive.
    explicit CalcWorldActivityData(const TableWorldActivity& row);
    CalcWorldActivityData(const CalcWorldActivityData&) = delete;

    void UpdatePerSecond();
    void RefreshState(DateTime now);
    void InsertNetData(const DBWorldBossData& record);
    void RefreshBossChallengeCount(int bossIndex, int count);

    WorldBossClientData* GetCurrentBoss();
    WorldBossClientData* GetNextBoss();
    WorldBossClientData* GetBossByIndex(int index);
    int AllBossCount() const { return static_cast<int>(bossList.size()); }
    int KillCount() const;
    float KillPercent() const;

    bool IsEnd() const { return currentState == ActivityState::End; }
    // Seconds until the activity opens, and until it is gone.
    double GetPrepareLeft() const;
    double GetClosingLeft() const;

    std::optional<SpecialThemeStageInfo> GetActivityThemeInfo() const;

    bool isDirty = false;
    ActivityState currentState = ActivityState::None;
    std::vector<WorldBossClientData> bossList;
    WorldBossClientData* currentBoss = nullptr;
    int cfgBossLiveTime;
    const TableWorldActivity* cfg;
    const TableTheme* cfgTheme;

private:
    WorldBossClientData* BossAt(DateTime time);
};
