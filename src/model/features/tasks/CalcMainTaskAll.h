#pragma once

#include <string>

#include "model/features/StableList.h"
#include "tables/TableEnums.h"

struct TableMainTask;

// A later goal, the current one, reached with its reward waiting, done.
enum class MainTaskState { None, Ing, Finish, Recieved };

// One goal in the chain of stages to reach. It pays a reward, or announces a function that opens there.
class CalcMainTask {
public:
    CalcMainTask(const TableMainTask& row, const CalcMainTask* previous);
    void Reset();
    void SetStage(int stage);

    bool IsIng() const { return taskState == MainTaskState::Ing; }
    bool IsFinish() const { return taskState == MainTaskState::Finish; }
    bool IsReceive() const { return taskState == MainTaskState::Recieved; }
    // The stage at which the previous goal lies.
    int StartValue() const { return conditionValue - maxProgress; }

    int taskId;
    ConditionType conditionType;
    int conditionValue;
    std::string rewardType;  // names a RewardType, or a FuncType
    std::string rewardValue1;
    std::string rewardValue2;
    MainTaskRewardType taskRewardType;
    MainTaskState taskState = MainTaskState::None;
    int curProgress = 0;
    int maxProgress;

private:
    void CheckByStage(int stage);

    const CalcMainTask* previous;
};

// The chain of main tasks. All progress follows from the highest stage; only the collected ids are saved.
class CalcMainTaskAll {
public:
    void InitTaskList();
    void Reset();
    void UpdateStage(int stage);
    void StageChanged(int stage) { UpdateStage(stage); }

    CalcMainTask* GetTask(int taskId) const { return Tasks.Find(&CalcMainTask::taskId, taskId); }
    // Everything done so far, the current goal and a few beyond it.
    std::vector<CalcMainTask*> GetShowMainTasks() const;
    bool RecieveMainTask(int taskId);

    StableList<CalcMainTask> Tasks;
};
