#pragma once

#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"
#include "engine/gui/List.h"
#include "engine/time/Timer.h"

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
    engine::Timer scrolling;  // waits to scroll to the open task until the window is seen
    int seenFrames = 0;
};

class DailyTaskPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void UpdateList();
    void SetReddot(std::string_view tab, bool shown);
    void OnTabChange();
    void OnTaskChange(int taskId);

    gui::List* list = nullptr;
    std::vector<int> shownTasks;  // the ids of the rows, in their order
    MainTaskNode* mainTask = nullptr;
    gui::Controller* ctr_show = nullptr;
};
