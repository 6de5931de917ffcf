/*
 * Turns an activity's start and durations into four points in time and tells which state a moment
 * falls in.
 */
#include "model/features/activity/ActivityWindow.h"

#include "tables/ActivityTables.h"

ActivityWindow::ActivityWindow(const TableActivity& row)
    : ActivityWindow(row.ActivityId, row.StartTime, row.PreDuration, row.Duration, row.CloseDuration) {}

ActivityWindow::ActivityWindow(const TableWorldActivity& row)
    : ActivityWindow(row.ActivityId, row.StartTime, row.PreDuration, row.Duration, row.CloseDuration) {}

// Members are initialised in the order of their declaration, so the opening time must be declared
// before those derived from it.
ActivityWindow::ActivityWindow(int id, std::string_view start, int preDuration, int duration, int closeDuration)
    : activityId(id),
      cfgOpenTime(DateTime::TryParse(start).value_or(DateTime::MaxValue())),
      cfgPrepareTime(cfgOpenTime.AddSeconds(-preDuration)),
      cfgClosingTime(cfgOpenTime.AddSeconds(duration)),
      cfgEndTime(cfgClosingTime.AddSeconds(closeDuration)) {}

ActivityState ActivityWindow::GetNowTimeState(DateTime now) const {
    // Tested from the latest limit back, and each limit belongs to the earlier state: exactly at
    // closing time it still runs.
    if (now > cfgEndTime) return ActivityState::End;
    if (now > cfgClosingTime) return ActivityState::Closing;
    if (now > cfgOpenTime) return ActivityState::Running;
    // An activity may open on this very tick, and must not be born ended.
    return now >= cfgPrepareTime ? ActivityState::Prepare : ActivityState::End;
}
