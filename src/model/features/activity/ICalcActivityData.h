#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/RewardRecords.h"
#include "contracts/SaveRecords.h"
#include "contracts/SpecialThemeStageInfo.h"
#include "model/features/activity/ActivityWindow.h"

class CalcEquip;

// One live activity: its phases and its red dot. Each kind supplies its rewards, drops and stage.
class ICalcActivityData : public ActivityWindow {
public:
    // Null for an id without a row, or a row of no known kind.
    static std::unique_ptr<ICalcActivityData> Create(int id);
    virtual ~ICalcActivityData() = default;

    virtual void SetData(const ActivityLuckyBagInfo& info);
    void UpdatePerSecond() { RefreshState(); }
    void RefreshState();
    void OnDayChange() { RefreshOnNewDay(); }
    void DispatchDirty();

    const TableActivity* GetConfig() const { return cfg; }
    bool IsRuning() const { return currentState == ActivityState::Running; }
    bool IsClosing() const { return currentState == ActivityState::Closing; }
    bool IsEnd() const { return currentState == ActivityState::End; }

    bool TipAble() const;
    void RefreshTipTime();

    // Milestones.
    virtual std::optional<SimpleRewardInfo> GetRewardInfo(int id) const = 0;
    virtual std::vector<SimpleRewardInfo> GetUnRecievedReward() const = 0;
    virtual bool HasUnRecievedReward() const = 0;
    virtual bool CheckRewardRecieveAble(int id) const = 0;
    virtual bool IsRewardRecieved(int id) const = 0;
    // `rewardTarget` is the piece the reward turned out to be, if it was equipment.
    virtual bool RecieveReward(int id, const CalcEquip* rewardTarget) = 0;

    // Drops. Asking for one counts it against the day's limit.
    virtual std::optional<DropIconInfo> GetDropReward(MonsterType monType) = 0;
    virtual void RecieveDrop(int value) = 0;
    virtual std::string GetActivityCoinIcon() const = 0;

    // What the activity adds to the battle.
    virtual double ActivityBossTimerRatio() const = 0;
    virtual double GetActivityMonsterChance() const = 0;
    virtual double GetActivityDoorChance() const = 0;
    virtual int GetActivityMonsterId() const = 0;
    virtual int GetActivityDoorId() const = 0;
    virtual std::optional<SpecialThemeStageInfo> GetActivityThemeInfo() const = 0;

    bool isDirty = false;
    ActivityType activityType = ActivityType::None;
    ActivityState currentState = ActivityState::None;
    DateTime lastTipTime;
    DateTime lastFreshTime;

protected:
    explicit ICalcActivityData(const TableActivity& row);
    virtual void RefreshOnNewDay() = 0;

private:
    const TableActivity* cfg;
};
