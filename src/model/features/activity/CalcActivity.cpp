/*
 * Holds at most one live activity and a list of the windows still waiting to open. Loading
 * restores the saved activity and rebuilds that list; after that, the per-second tick either opens
 * the next due window or refreshes the live activity and finishes it once its state is End.
 * Finishing records the id, grants the unclaimed milestones and announces the change with a null
 * activity. While nothing is live, the getters answer zero or a default icon.
 */
#include "model/features/activity/CalcActivity.h"

#include "contracts/ActionPort.h"
#include "model/Calculation.h"
#include "model/features/Lists.h"
#include "model/features/account/CalcBase.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompBase.h"
#include "tables/Tables.h"

namespace {

// Rewards show this activity's coin while none is live.
constexpr int DefaultCoinActivityId = 210001;

void GrantUntaken(const SimpleRewardInfo& reward) {
    // Granting a portrait only announces it.
    if (reward.type == RewardType::HeadPortrait && Calculation::I().BaseInfo.AddNewHeadPortrait(reward.id)) {
        PlayerUtil::I().GetComp<CompBase>()->AddHeadPortrait(reward.id);
    }
    ActionPort::I().GainReward(reward.type, reward.id, reward.num);
}

}  // namespace

void CalcActivity::SetData(const std::vector<int>& finishedList,
                           const std::optional<ActivityLuckyBagInfo>& curActivity) {
    finishedActivityList = finishedList;
    currentActivity = curActivity ? ICalcActivityData::Create(curActivity->activityId) : nullptr;
    if (currentActivity) {
        currentActivity->SetData(*curActivity);
        // The saved state has to be in place first, because a refresh only moves the state forward
        // from it.
        currentActivity->RefreshState();
    }
    // Runs last, since the waiting list leaves out both the finished ids and the live activity set
    // above.
    PrepareOpenConditions();
}

void CalcActivity::UpdatePerSecond() {
    if (!currentActivity) return PrepareNextActivity();
    currentActivity->UpdatePerSecond();
    if (currentActivity->IsEnd()) FinishActivity(currentActivity->activityId);
}

void CalcActivity::OnDayChange() {
    if (currentActivity) currentActivity->OnDayChange();
}

void CalcActivity::DispatchDirty() {
    if (currentActivity) currentActivity->DispatchDirty();
}

bool CalcActivity::IsActivityAlreadyFinish(int id) const { return Contains(finishedActivityList, id); }

std::string CalcActivity::GetActivityCoinIcon() const {
    if (currentActivity) return currentActivity->GetActivityCoinIcon();
    const auto* row = DataCache::GetById<TableLuckyBagMonster>(DefaultCoinActivityId);
    return row ? row->ActivityIcon : "";
}

double CalcActivity::GetActivityMonsterChance() const {
    return currentActivity ? currentActivity->GetActivityMonsterChance() : 0;
}

double CalcActivity::GetActivityDoorChance() const {
    return currentActivity ? currentActivity->GetActivityDoorChance() : 0;
}

int CalcActivity::GetActivityMonsterId() const { return currentActivity ? currentActivity->GetActivityMonsterId() : 0; }

int CalcActivity::GetActivityDoorId() const { return currentActivity ? currentActivity->GetActivityDoorId() : 0; }

void CalcActivity::PrepareOpenConditions() {
    openConditions.clear();
    for (const auto& row : DataCache::GetTable<TableActivity>()) {
        const bool live = currentActivity && currentActivity->activityId == row.ActivityId;
        if (row.Open > 0 && !live && !IsActivityAlreadyFinish(row.ActivityId)) openConditions.emplace_back(row);
    }
}

void CalcActivity::PrepareNextActivity() {
    // The first match in table order wins. A window already in its closing phase matches neither
    // test and is not opened.
    const auto due = std::ranges::find_if(openConditions, [now = DateTime::Now()](const auto& condition) {
        return condition.IsPreparing(now) || condition.CheckOpenAble(now);
    });
    if (due == openConditions.end()) return;
    // Copied out because the erase below invalidates `due`.
    const int id = due->activityId;
    openConditions.erase(due);
    OpenActivity(id);
}

void CalcActivity::OpenActivity(int id) {
    currentActivity = ICalcActivityData::Create(id);
    if (!currentActivity) return;
    currentActivity->RefreshState();
    // A new activity starts with empty day counters, so today is stamped as their day.
    currentActivity->lastFreshTime = DateTime::Now();
}

void CalcActivity::FinishActivity(int id) {
    AddOnce(finishedActivityList, id);
    for (const auto& reward : currentActivity->GetUnRecievedReward()) GrantUntaken(reward);
    // The rewards above are read from the activity, so it is released only after them, and before
    // the announcement, so listeners already find none live.
    currentActivity.reset();
    Calculation::I().ActivityStateChange(id, nullptr);
}
