/*
 * Compares a moment with the clock by calendar day, not by hours passed.
 */
#include "playerdata/IUserComp.h"

#include "core/TimeUtil.h"

bool IsLaterDayThan(DateTime then) {
    const DateTime now = DateTime::Now();
    return now > then && !TimeUtil::CheckIsSameDay(now, then);
}
