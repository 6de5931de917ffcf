#pragma once

#include "core/TimeUtil.h"
#include "core/Utils.h"

// The device's clock can be set back at any time, so a stored time may lie in the future.

// Moves a time in the future to the present; true when it had to.
inline bool PullBackToNow(DateTime& time) {
    const DateTime now = DateTime::Now();
    if (time <= now) return false;
    time = now;
    return true;
}

inline bool IsToday(DateTime time) { return TimeUtil::CheckIsSameDay(time, DateTime::Now()); }

// Setting the clock back never starts a new day.
inline bool IsNewDaySince(DateTime time) { return time.Date() < DateTime::Today(); }
