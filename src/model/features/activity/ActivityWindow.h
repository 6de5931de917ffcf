#pragma once

#include "contracts/GameEnums.h"
#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct TableActivity;
struct TableWorldActivity;

// The calendar of one activity: announced, running, closing, over.
struct ActivityWindow {
    explicit ActivityWindow(const TableActivity& row);
    explicit ActivityWindow(const TableWorldActivity& row);

    // A time before the announcement reads as End, so winding the clock far back finishes an activity.
    ActivityState GetNowTimeState(DateTime now) const;

    int activityId = 0;
    DateTime cfgOpenTime;
    DateTime cfgPrepareTime;
    DateTime cfgClosingTime;
    DateTime cfgEndTime;

private:
    ActivityWindow(int id, std::string_view start, int preDuration, int duration, int closeDuration);
};

// A scheduled activity that has not opened yet.
struct CalcActivityOpenCondition : ActivityWindow {
    using ActivityWindow::ActivityWindow;

    bool IsPreparing(DateTime now) const { return cfgPrepareTime <= now && now < cfgOpenTime; }
    bool CheckOpenAble(DateTime now) const { return cfgOpenTime <= now && now < cfgClosingTime; }
    bool CheckEnable(DateTime now) const { return cfgPrepareTime <= now && now < cfgEndTime; }
};
