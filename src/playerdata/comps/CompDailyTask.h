/*
 * Keeps the progress of each daily task by id and empties the list when a later day begins,
 * whether that happens during play or between two sessions.
 */
#pragma once

#include "playerdata/IUserComp.h"

// Today's progress on the daily tasks.
class CompDailyTask : public UserComp<CompDailyTask> {
public:
    static constexpr std::string_view Key = "CompDailyTask";

    DateTime lastRefreshTime;
    std::vector<DailyTaskInfo> tasks;
    RECORD_FIELDS(lastRefreshTime, tasks)

    // Adds the record when there is none.
    DailyTaskInfo& GetTaskInfo(int id) { return RecordLists::FindOrAdd(tasks, &DailyTaskInfo::id, id); }
    void SetTaskInfo(int id, int progress, TaskStateType state) { GetTaskInfo(id) = {id, progress, state}; }

    void OnDayChange() override {
        lastRefreshTime = DateTime::Now();
        tasks.clear();
    }

private:
    void FillDefaults() override { OnDayChange(); }

    void AfterLoad() override {
        // A save from an earlier day still holds that day's tasks, so loading catches up on the
        // missed day change.
        if (IsLaterDayThan(lastRefreshTime)) OnDayChange();
    }
};
