#pragma once

#include "model/features/activity/ICalcActivityData.h"

// Opens the scheduled activities, one at a time, and finishes each when its time is over.
class CalcActivity {
public:
    void InitActivityData() { Reset(); }
    void SetData(const std::vector<int>& finishedList, const std::optional<ActivityLuckyBagInfo>& curActivity);
    void Reset() { *this = {}; }

    void UpdatePerSecond();
    void OnDayChange();
    void DispatchDirty();

    // The live activity in whatever state, or null.
    ICalcActivityData* GetRuningActivity() const { return currentActivity.get(); }
    bool IsActivityAlreadyFinish(int id) const;

    std::string GetActivityCoinIcon() const;
    double GetActivityMonsterChance() const;
    double GetActivityDoorChance() const;
    int GetActivityMonsterId() const;
    int GetActivityDoorId() const;

    std::unique_ptr<ICalcActivityData> currentActivity;

private:
    void PrepareOpenConditions();
    void PrepareNextActivity();
    void OpenActivity(int id);
    void FinishActivity(int id);

    std::vector<int> finishedActivityList;
    std::vector<CalcActivityOpenCondition> openConditions;
};
