/*
 * Counts the player's actions towards the tasks of the day and moves each task from running to
 * finished to collected. AddProgress stores each step and announces it, while RecieveTask changes
 * only the state in memory and reports whether the claim held.
 */
#include "model/features/tasks/CalcDailyTaskAll.h"

#include "contracts/SaveRecords.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

CalcDailyTask::CalcDailyTask(const TableDailyTask& row)
    : taskId(row.TaskId),
      taskType(Utils::GetEnum<DailyTaskType>(row.Type)),
      cfgCondition(row.ConditionValue),
      cfgConditionExtra(row.ConditionType),
      rewardType(Utils::GetEnum<RewardType>(row.RewardType)),
      rewardValue1(row.RewardValue1),
      rewardValue2(row.RewardValue2) {}

void CalcDailyTask::SetData(TaskStateType state, int progress) {
    taskState = state;
    // Saved progress matters only while the task runs; a finished or collected one shows its full
    // goal, so with a goal of 5 a stored 2 becomes 5.
    curProgress = IsRuning() ? progress : cfgCondition;
}

void CalcDailyTask::AddProgress(DailyTaskType actType, std::string_view miniType) {
    if (!IsRuning() || actType != taskType) return;
    if (!cfgConditionExtra.empty() && cfgConditionExtra != miniType) return;
    // Each call counts one: with a goal of 3 the third call finishes the task. The state is
    // settled before saving, so that count and state are stored together.
    if (++curProgress >= cfgCondition) taskState = TaskStateType::Finish;
    PlayerUtil::I().SetDailyTaskData(taskId, curProgress, taskState);
    BEventMgr::I().dispatchEvent(UIEvent::DailyTaskChange, taskId);
}

bool CalcDailyTask::RecieveTask() {
    // Only a finished task passes, so a second claim on the same task fails.
    if (!IsFinished()) return false;
    taskState = TaskStateType::Recieved;
    return true;
}

void CalcDailyTaskAll::InitTaskList() {
    if (!Tasks.empty()) return;
    for (const auto& row : DataCache::GetTable<TableDailyTask>()) Tasks.Add(row);
}

void CalcDailyTaskAll::SetData(DateTime refreshTime, const std::vector<DailyTaskInfo>& tasks) {
    // Clears first, so tasks absent from the saved list start the day at 0. Saved ids without a
    // task are skipped.
    Reset();
    LastRefreshTime = refreshTime;
    for (const auto& info : tasks) {
        if (auto* task = GetTask(info.id)) task->SetData(info.state, info.progress);
    }
}

void CalcDailyTaskAll::Reset() {
    for (auto* task : Tasks) task->Reset();
}

void CalcDailyTaskAll::AddTaskProgress(DailyTaskType actType, std::string_view extra) {
    // Actions done while the function is closed are dropped, not credited later.
    if (!Calculation::I().CheckFuncOpen(FuncType::DailyTask)) return;
    for (auto* task : Tasks) task->AddProgress(actType, extra);
}

void CalcDailyTaskAll::AddTaskProgress(int taskId) {
    auto* task = GetTask(taskId);
    // The empty kind matches only tasks that accept any kind; one that demands a certain kind does
    // not advance this way.
    if (task && Calculation::I().CheckFuncOpen(FuncType::DailyTask)) task->AddProgress(task->taskType, "");
}

bool CalcDailyTaskAll::RecieveDailyTask(int taskId) {
    auto* task = GetTask(taskId);
    return task && task->RecieveTask();
}
