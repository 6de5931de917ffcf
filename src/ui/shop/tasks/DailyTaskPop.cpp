/*
 * Drives the two lists of the task window: daily tasks, and the chain of stage tasks. Cells keep
 * only a task's id and look the task up again on a press, so they act on its present state. When
 * daily tasks change, TasksAsShown and ShowRows first redraw the rows in their old places, and
 * SortRows moves them later, once InSight lets it. shownTasks joins the two steps as the record of
 * the order on screen. The stage list holds back its scroll to the first uncollected task in the
 * same way.
 */
#include "ui/shop/tasks/DailyTaskPop.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/NumberFormatter.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/features/tasks/CalcMainTaskAll.h"
#include "online/guild/UnionMgr.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/shop/rewards/RewardTile.h"

namespace {

// Text that is not a number counts as 0.
int NumberIn(std::string_view text) { return Strings::ParseInt(text).value_or(0); }

// Said in place of the progress of a task that cannot be done yet.
std::string WhenItCanBeDone(FuncType function) {
    const auto* opening = DataCache::GetTableData<TableOpenFunc>([&](const TableOpenFunc& row) {
        return row.FuncType == engine::EnumName(function) && row.ConditionType == "StageStart" &&
               !row.ConditionValue.empty();
    });
    // Only Revive has a wording of its own, which names the first condition value of its
    // StageStart row: {"20"} puts "20" into the text. Other functions, and Revive without such a
    // row, get the general wording.
    if (function == FuncType::Revive && opening)
        return BLocalization::Local("Daily_Revive_Opens", opening->ConditionValue.front());
    return hud::WhenItOpens(function);
}

// Finished tasks first, collected ones last.
auto PlaceOf(const CalcDailyTask* task) { return std::tuple(!task->IsFinished(), task->IsRecieved(), task->taskId); }

}  // namespace

void DailyTaskCell::OnConstruct() { OnClick(this, &DailyTaskCell::OnClickItem); }

void DailyTaskCell::RefreshInfo(const CalcDailyTask& task) {
    curTaskId = task.taskId;
    GetController("state")->SetIndex(static_cast<int>(task.taskState));
    GetController("video")->SetIndex(task.taskType == DailyTaskType::Video);
    if (const auto* row = DataCache::GetById<TableDailyTask>(task.taskId)) {
        SetIcon(row->Icon);
        Child<gui::Text>("desc")->SetText(BLocalization::Local(row->Desc, task.cfgCondition));
    }
    auto* bar = Child<gui::ProgressBar>("bar");
    bar->SetMax(task.cfgCondition);
    // Once a task is no longer running the bar is filled to its maximum, whatever curProgress
    // holds.
    bar->SetValue(task.IsRuning() ? task.curProgress : task.cfgCondition);
    const FuncType needed = task.NeedsFunction();
    // FuncType::None means that the task depends on no function and is never locked.
    const bool locked = needed != FuncType::None && !Calculation::I().CheckFuncOpen(needed);
    GetController("locked")->SetIndex(locked);
    if (locked) Child<gui::Text>("txt_locked")->SetText(WhenItCanBeDone(needed));
    ShowReward(task);
    // Undoes the lock that OnClickItem sets. Without it, a cell pressed once and then filled again
    // would stay dead to the touch.
    SetTouchable(true);

    RefreshUnionInfo();
}

void DailyTaskCell::RefreshUnionInfo() {
    GetController("union")->SetIndex(UnionMgr::I().HasUnion());
    Child<gui::Text>("txt_unionexp")->SetText(Format("x{0}", CalcUtil::I().TaskAddUnionOnline));
}

void DailyTaskCell::ShowReward(const CalcDailyTask& task) {
    // For an item, rewardValue1 is the name of a type and not a number, so this look is
    // provisional and is replaced below.
    RewardLook look = RewardLook::Of(task.rewardType, NumberIn(task.rewardValue1));
    std::string caption = look.name;
    if (task.rewardType == RewardType::Diamond || task.rewardType == RewardType::PetEgg) {
        caption += " x" + task.rewardValue1;
    } else if (task.rewardType == RewardType::Item) {
        // So many seconds of an item, which is named by its type.
        const auto* item =
            DataCache::GetTableData<TableItem>([&](auto& row) { return row.ItemType == task.rewardValue1; });
        // An item type without a row in the table falls back to id 0.
        look = RewardLook::Of(RewardType::Item, item ? item->ID : 0);
        caption = look.name + " " + NumberFormatter::ConvertTimeToString(NumberIn(task.rewardValue2));
    }
    Child<RewardTile>("reward")->Show(look);
    Child<gui::Text>("txt_reward")->SetText(caption);
}

void DailyTaskCell::OnClickItem() {
    const CalcDailyTask* task = Calculation::I().GetDailyTask(curTaskId);
    // The task may have gone from the model since the cell was drawn.
    if (!task) return;
    if (task->IsFinished()) {
        // Until the answer comes back and shows the cell again.
        SetTouchable(false);
        return ActionUtil::RecieveDailyTaskReward(curTaskId);
    }
    // From here on only a running video task reacts to a press.
    if (!task->IsRuning() || task->taskType != DailyTaskType::Video) return;

    // The watch itself counts for the task, as every video does.
    const auto onVedioResult = [cell = engine::Weak(this)](bool success) {
        // The cell may be destroyed while the video plays, hence the weak handle and this test.
        // The tip about a failure is shown either way.
        if (cell) cell->SetTouchable(true);
        if (!success) UIManager::I().ShowTip(BLocalization::Local("VideoPlayFailed"));
    };
    // Must come before ShowVideo: if the callback ran at once, locking afterwards would leave the
    // cell locked for good.
    SetTouchable(false);
    UIManager::I().ShowVideo(onVedioResult, "DailyTask");
}

void MainTaskCell::OnConstruct() { OnClick(this, &MainTaskCell::onClickItem); }

void MainTaskCell::SetInfo(const CalcMainTask& task) {
    taskId = task.taskId;
    GetController("state")->SetIndex(static_cast<int>(task.taskState));
    // Completes the keys of both texts below, such as "11_dailytask_MainCell_stageStart". Every
    // condition other than StageStart is worded as finishing a stage.
    const std::string goal = task.conditionType == ConditionType::StageStart ? "stageStart" : "stageFinish";
    Child<gui::Text>("desc")->SetText(BLocalization::Local("11_dailytask_MainCell_" + goal, task.conditionValue));
    auto* bar = Child<gui::ProgressBar>("bar");
    bar->SetMax(task.maxProgress);
    bar->SetValue(task.IsReceive() ? task.maxProgress : task.curProgress);
    bar->SetTitle(BLocalization::Local("11_dailytask_MainCellBar_" + goal, task.conditionValue));
    ShowReward(task);
}

void MainTaskCell::ShowReward(const CalcMainTask& task) {
    RewardLook look;
    // An item reward is described by the task's own fields, any other by the icon and name in its
    // table row. If that row is missing, the look stays as constructed.
    if (task.taskRewardType == MainTaskRewardType::Item) {
        look = RewardLook::Of(Utils::GetEnum<RewardType>(task.rewardType), NumberIn(task.rewardValue1));
        look.name += " x" + task.rewardValue2;
    } else if (const auto* row = DataCache::GetById<TableMainTask>(task.taskId)) {
        look = {row->Icon, row->Name()};
    }
    Child<RewardTile>("reward")->Show(look);
    Child<gui::Text>("txt_reward")->SetText(look.name);
}

void MainTaskCell::onClickItem() {
    const CalcMainTask* task = Calculation::I().GetMainTask(taskId);
    if (task && task->IsFinish()) ActionUtil::RecieveMainTaskReward(taskId);
}

void MainTaskNode::OnConstruct() {
    list = Child<gui::List>("list");
    list->SetVirtual();
    // Both functions index `datas` whenever the list asks for a row, so its size must agree with
    // the item count. UpdateList therefore replaces `datas` first and sets the count right after.
    list->SetItemRenderer<MainTaskCell>([this](int index) { return datas[index]->taskId; },
                                        [this](MainTaskCell& cell, int index) { cell.SetInfo(*datas[index]); });
}

void MainTaskNode::OnShown() {
    for (std::string_view event : {GameEvent::StageChange, UserEvent::MainTaskReward}) {
        Listen(event, [this] { UpdateList(true); });
    }
    UpdateList(true);
}

void MainTaskNode::UpdateList(bool needScroll) {
    datas = Calculation::I().MainTask.GetShowMainTasks();
    const int count = static_cast<int>(datas.size());
    list->SetItemCount(count);
    // Without needScroll the player's place in the list is kept, as when returning to this tab.
    if (!needScroll || count == 0) return;
    scrolling.Play(*this, [this] {
        ScrollToOpenTask();
        list->CountAsUnasked();
    });
}

void MainTaskNode::ScrollToOpenTask() {
    // Counted afresh, because this runs in a later frame than the UpdateList call that asked for
    // it.
    const int count = list->ItemCount();
    if (count == 0) return;
    // The first task not yet collected: for collected, collected, open this is 2. If all 5 are
    // collected it is 5, one past the end, and the line below brings it back to the last row, 4.
    const int open = static_cast<int>(std::ranges::find_if_not(datas, &CalcMainTask::IsReceive) - datas.begin());
    list->ScrollToItem(std::min(open, count - 1), true, true);
}

void DailyTaskPop::OnInit() {
    list = Child<gui::List>("list");
    mainTask = RegisterComp<MainTaskNode>("mainTask");
    ctr_show = GetController("show_ctr");
    ctr_show->OnChanged(this, &DailyTaskPop::OnTabChange);
}

void DailyTaskPop::OnShown() {
    Listen(UIEvent::DailyTaskChange, &DailyTaskPop::OnTaskChange);
    Listen(UserEvent::DailyTaskReward, &DailyTaskPop::UpdateList);
    Listen(UserEvent::DayChange, &DailyTaskPop::UpdateList);
    // Rows coming into sight stand in their order at once.
    sorting.Stop();
    toTopWhenSorted = false;
    std::vector<CalcDailyTask*> tasks = Calculation::I().DailyTask.GetTaskList();
    // False sorts before true: finished task 9 gives (false, false, 9), running task 3 (true,
    // false, 3) and collected task 1 (true, true, 1), so they stand as 9, 3, 1. The id settles
    // ties.
    std::ranges::sort(tasks, {}, PlaceOf);
    ShowRows(tasks);
    list->ScrollToStart();
    ctr_show->SetPage("main");
    SetReddot("tab_daily", Calculation::I().HasDailyTaskReward());
}

void DailyTaskPop::UpdateList() {
    ShowRows(TasksAsShown());
    if (list->IsShown()) return sorting.Play(*list, [this] { SortRows(); });
    // Behind the other tab the rows take their order at once: coming into sight is no move.
    sorting.Stop();
    SortRows();
}

std::vector<CalcDailyTask*> DailyTaskPop::TasksAsShown() const {
    std::vector<CalcDailyTask*> tasks = Calculation::I().DailyTask.GetTaskList();
    // A task that has no row yet comes last.
    std::ranges::stable_sort(tasks, {}, [this](const CalcDailyTask* task) {
        // The key is the row's present position. With rows {7, 3} and tasks 3, 5, 7 the keys are
        // 1, 2, 0, which gives 7, 3, 5. Several new tasks share the key 2 here, and the stable
        // sort keeps them in the model's order.
        return std::ranges::find(shownTasks, task->taskId) - shownTasks.begin();
    });
    return tasks;
}

void DailyTaskPop::ShowRows(const std::vector<CalcDailyTask*>& tasks) {
    // Rewritten in the same call that fills the list, so that the record and the rows cannot drift
    // apart. SortRows and TasksAsShown rely on that.
    shownTasks.clear();
    for (const CalcDailyTask* task : tasks) shownTasks.push_back(task->taskId);
    list->Fill<DailyTaskCell>(
        tasks.size(), [&](int i) { return tasks[i]->taskId; },
        [&](DailyTaskCell& cell, int i) { cell.RefreshInfo(*tasks[i]); });
    // The list bounces only when its rows do not all fit.
    list->SetBounce(list->MaxScroll() > 0);
}

void DailyTaskPop::SortRows() {
    const bool seen = list->IsShown();
    // Fetched again, since frames may have passed since UpdateList and tasks may have changed
    // meanwhile.
    std::vector<CalcDailyTask*> tasks = TasksAsShown();
    std::ranges::sort(tasks, {}, PlaceOf);
    // If the order still holds there is nothing to do, as UpdateList has already redrawn the
    // contents of the rows.
    if (!std::ranges::equal(tasks, shownTasks, {}, &CalcDailyTask::taskId)) {
        // In sight, the list plays each row's way to its new place.
        ShowRows(tasks);
    }
    // Outside the test above, so the list goes to the top even when the finished task did not
    // change the order. Taking the flag clears it, and later sorts leave the scroll alone.
    if (std::exchange(toTopWhenSorted, false)) {
        list->ScrollToStart(seen);
        list->CountAsUnasked();
    }
}

void DailyTaskPop::SetReddot(std::string_view tab, bool shown) {
    Child<gui::Button>(tab)->GetController("tips")->SetIndex(shown);
}

// A dot goes when its tab is seen. The main tab is seen first, so it never has one.
void DailyTaskPop::OnTabChange() {
    if (ctr_show->Page() == "main")
        mainTask->UpdateList(false);
    else
        SetReddot("tab_daily", false);
}

void DailyTaskPop::OnTaskChange(int taskId) {
    const CalcDailyTask* task = Calculation::I().GetDailyTask(taskId);
    // Set before UpdateList, which may sort at once when the list is behind the other tab. It is
    // never lowered here, so progress on another task before the sort does not cancel the scroll.
    if (task && task->IsFinished()) toTopWhenSorted = true;
    UpdateList();
}
