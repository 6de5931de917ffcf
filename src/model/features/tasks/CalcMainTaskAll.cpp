/*
 * Works out the state of every main task from the stage reached. UpdateStage passes the stage down
 * the list in order, and since a task looks at its predecessor's state, the earlier one must be
 * settled first. Collected rewards are the exception: they are looked up by id in CompMainTask.
 */
#include "model/features/tasks/CalcMainTaskAll.h"

#include "core/Utils.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompMainTask.h"
#include "tables/Tables.h"

// Progress is counted from the previous goal, not from zero: goals at 10 and 25 give lengths of 10
// and 15, and StartValue gets back 25 - 15 = 10.
CalcMainTask::CalcMainTask(const TableMainTask& row, const CalcMainTask* previous)
    : taskId(row.TaskId),
      conditionType(Utils::GetEnum<ConditionType>(row.ConditionType)),
      conditionValue(row.ConditionValue),
      rewardType(row.RewardType),
      rewardValue1(row.RewardValue1),
      rewardValue2(row.RewardValue2),
      taskRewardType(Utils::GetEnum<MainTaskRewardType>(row.TaskRewardType)),
      maxProgress(row.ConditionValue - (previous ? previous->conditionValue : 0)),
      previous(previous) {}

void CalcMainTask::Reset() {
    taskState = MainTaskState::None;
    curProgress = 0;
}

void CalcMainTask::SetStage(int stage) {
    // A stage is finished once the next is reached.
    if (conditionType == ConditionType::StageFinish) --stage;

    // A task that announces a function has no reward to wait for. It is done when its stage is
    // reached or when the function is already open for another reason. Only for this kind is
    // rewardType read as a FuncType.
    if (taskRewardType == MainTaskRewardType::OpenFunc &&
        (stage >= conditionValue || Calculation::I().CheckFuncOpen(Utils::GetEnum<FuncType>(rewardType)))) {
        taskState = MainTaskState::Recieved;
    } else if (PlayerUtil::I().GetComp<CompMainTask>()->IsRecevie(taskId)) {
        taskState = MainTaskState::Recieved;
        curProgress = maxProgress;
    } else {
        CheckByStage(stage);
    }
}

// With the previous goal at 10 and this one at 25, stage 18 gives 8 of 15. A goal still out of
// reach matches neither branch and keeps its state, which is None after a reset.
void CalcMainTask::CheckByStage(int stage) {
    if (stage >= conditionValue) {
        taskState = MainTaskState::Finish;
        curProgress = maxProgress;
    } else if (!previous || (stage >= StartValue() && (previous->IsFinish() || previous->IsReceive()))) {
        taskState = MainTaskState::Ing;
        curProgress = stage - StartValue();
    }
}

void CalcMainTaskAll::InitTaskList() {
    if (!Tasks.empty()) return;
    // The predecessor is found by the id one lower and must already be in the list, so rows have
    // to come in ascending order; a task without one starts a chain.
    for (const auto& row : DataCache::GetTable<TableMainTask>()) Tasks.Add(row, GetTask(row.TaskId - 1));
}

void CalcMainTaskAll::Reset() {
    for (auto* task : Tasks) task->Reset();
}

void CalcMainTaskAll::UpdateStage(int stage) {
    for (auto* task : Tasks) task->SetStage(stage);
}

std::vector<CalcMainTask*> CalcMainTaskAll::GetShowMainTasks() const {
    constexpr int GoalsAhead = 3;
    // The task under way marks the place in the chain. If none is, the one whose span contains the
    // highest stage stands in.
    auto current = std::ranges::find_if(Tasks, &CalcMainTask::IsIng);
    if (current == Tasks.end()) {
        current = std::ranges::find_if(Tasks, [stage = Calculation::I().HistoryStage()](const auto* task) {
            return task->StartValue() <= stage && stage < task->conditionValue;
        });
    }
    // The end is exclusive and stops at the end of the list: with the current task at index 5 the
    // result holds indexes 0 to 8. If no current task is found, the whole chain is returned.
    return {Tasks.begin(), std::ranges::next(current, 1 + GoalsAhead, Tasks.end())};
}

bool CalcMainTaskAll::RecieveMainTask(int taskId) {
    auto* task = GetTask(taskId);
    if (!task || !task->IsFinish()) return false;
    // For a reward task the id must also be recorded in CompMainTask, or the next SetStage turns
    // it back to Finish.
    task->taskState = MainTaskState::Recieved;
    return true;
}
