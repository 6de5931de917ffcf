/*
 * Creates the right kind of activity from its table row and does the work the kinds share: moving
 * the phase, announcing changes and timing the red dot. Phase and tip changes set isDirty, and
 * DispatchDirty later reports them together in one call.
 */
#include "model/features/activity/ICalcActivityData.h"

#include <utility>

#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/DeviceClock.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "tables/Tables.h"

std::unique_ptr<ICalcActivityData> ICalcActivityData::Create(int id) {
    const auto* row = DataCache::GetById<TableActivity>(id);
    if (!row || Utils::GetEnum<ActivityType>(row->ActivityType) != ActivityType::LuckyBag) return nullptr;
    return std::make_unique<CalcActivityLuckyBag>(*row);
}

ICalcActivityData::ICalcActivityData(const TableActivity& row)
    : ActivityWindow(row), activityType(Utils::GetEnum<ActivityType>(row.ActivityType)), cfg(&row) {}

void ICalcActivityData::SetData(const ActivityLuckyBagInfo& info) {
    currentState = info.state;
    lastTipTime = info.tipTime;
    lastFreshTime = info.freshTime;
}

void ICalcActivityData::RefreshState() {
    const ActivityState state = GetNowTimeState(DateTime::Now());
    if (state <= currentState) return;
    currentState = state;
    isDirty = true;
}

void ICalcActivityData::DispatchDirty() {
    // The flag is cleared before the call, so a change made while listeners run is kept for the
    // next dispatch.
    if (std::exchange(isDirty, false)) Calculation::I().ActivityStateChange(activityId, this);
}

bool ICalcActivityData::TipAble() const {
    // Shows once when announced, once a day while running and once when closing.
    const bool unseen = (currentState == ActivityState::Prepare && lastTipTime < cfgPrepareTime) ||
                        (IsRuning() && !IsToday(lastTipTime)) || (IsClosing() && lastTipTime < cfgClosingTime);
    return unseen || HasUnRecievedReward();
}

// An unclaimed reward keeps the dot on even after this.
void ICalcActivityData::RefreshTipTime() {
    if (!TipAble()) return;
    lastTipTime = DateTime::Now();
    isDirty = true;
}
