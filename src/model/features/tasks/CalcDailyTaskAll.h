#pragma once

#include <string>
#include <string_view>

#include "contracts/GameEnums.h"
#include "core/DateTime.h"
#include "model/features/StableList.h"
#include "tables/TableEnums.h"

struct DailyTaskInfo;
struct TableDailyTask;

// One counted goal of the day.
class CalcDailyTask {
public:
    explicit CalcDailyTask(const TableDailyTask& row);
    void SetData(TaskStateType state, int progress);
    void Reset() { SetData(TaskStateType::None, 0); }

    void AddProgress(DailyTaskType actType, std::string_view miniType);
    bool RecieveTask();

    bool IsRuning() const { return taskState == TaskStateType::None; }
    bool IsFinished() const { return taskState == TaskStateType::Finish; }
    bool IsRecieved() const { return taskState == TaskStateType::Recieved; }
    // The function that the task asks for, which may open long after the tasks do; None for most.
    FuncType NeedsFunction() const { return taskType == DailyTaskType::Revive ? FuncType::Revive : FuncType::None; }

    int taskId;
    DailyTaskType taskType;
    int cfgCondition;
    std::string cfgConditionExtra;  // empty: any kind counts
    RewardType rewardType;
    std::string rewardValue1;
    std::string rewardValue2;
    int curProgress = 0;
    TaskStateType taskState = TaskStateType::None;
};

// The day's tasks. Nothing counts until they are unlocked.
class CalcDailyTaskAll {
public:
    void InitTaskList();
    void SetData(DateTime refreshTime, const std::vector<DailyTaskInfo>& tasks);
    void Reset();

    const std::vector<CalcDailyTask*>& GetTaskList() const { return Tasks; }
    CalcDailyTask* GetTask(int id) const { return Tasks.Find(&CalcDailyTask::taskId, id); }

    void AddTaskProgress(DailyTaskType actType, std::string_view extra);
    void AddTaskProgress(int taskId);
    bool RecieveDailyTask(int taskId);

    DateTime LastRefreshTime;
    StableList<CalcDailyTask> Tasks;
};
