#pragma once

#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "engine/time/Tween.h"
#include "ui/shop/tasks/InSight.h"

class CalcDailyTask;
class CalcMainTask;

class DailyTaskCell : public gui::Button {
public:
    void RefreshInfo(const CalcDailyTask& task);

private:
    void OnConstruct() override;
    void ShowReward(const CalcDailyTask& task);
    void RefreshUnionInfo();
    void OnClickItem();

    int curTaskId = 0;
};

class MainTaskCell : public gui::Button {
public:
    void SetInfo(const CalcMainTask& task);

private:
    void OnConstruct() override;
    void ShowReward(const CalcMainTask& task);
    void onClickItem();

    int taskId = 0;
};

// The chain of stages to reach: all that is done, and a little of what lies ahead.
class MainTaskNode : public UIComp<> {
public:
    void OnShown() override;
    void UpdateList(bool needScroll);

private:
    void OnConstruct() override;
    void ScrollToOpenTask();

    gui::List* list = nullptr;
    std::vector<CalcMainTask*> datas;
    InSight scrolling;  // to the open task
};

class DailyTaskPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    // The rows show their tasks as they are now, in the order in which they stand, and take their new order once the
    // player can see them move.
    void UpdateList();
    std::vector<CalcDailyTask*> TasksAsShown() const;
    void ShowRows(const std::vector<CalcDailyTask*>& tasks);
    void SortRows();
    void SetReddot(std::string_view tab, bool shown);
    void OnTabChange();
    void OnTaskChange(int taskId);

    gui::List* list = nullptr;
    std::vector<int> shownTasks;  // the ids of the rows, in their order
    InSight sorting;
    bool toTopWhenSorted = false;  // a task has just been finished: the list shows it at the top
    MainTaskNode* mainTask = nullptr;
    gui::Controller* ctr_show = nullptr;
};
