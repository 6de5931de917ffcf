/*
 * Keeps one stored record of the running activity in step with the model and remembers the ids of
 * finished ones. UpdateActivity opens or refreshes the record, FinishActivity drops it, and
 * AfterLoad discards a loaded one whose table row is gone or is not a lucky bag.
 */
#include "playerdata/comps/CompActivity.h"

#include "core/Utils.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "tables/ActivityTables.h"
#include "tables/DataCache.h"

namespace {

// What was stored when a reward was taken is never changed.
void AddRecievedReward(std::vector<ActivityRecievedRewardInfo>& taken, const ActivityRecievedRewardInfo& reward) {
    if (!RecordLists::FindBy(taken, &ActivityRecievedRewardInfo::id, reward.id)) taken.push_back(reward);
}

}  // namespace

void CompActivity::AfterLoad() {
    if (!currentActivity) return;
    const auto* row = DataCache::GetById<TableActivity>(currentActivity->activityId);
    if (!row || Utils::GetEnum<ActivityType>(row->ActivityType) != ActivityType::LuckyBag) currentActivity.reset();
}

void CompActivity::UpdateActivity(const ICalcActivityData& data) {
    // A different id replaces the whole record, so the counts and taken rewards of the previous
    // activity do not carry over.
    if (!currentActivity || currentActivity->activityId != data.activityId)
        currentActivity.emplace().activityId = data.activityId;
    ActivityLuckyBagInfo& saved = *currentActivity;
    saved.state = data.currentState;
    saved.freshTime = data.lastFreshTime;
    saved.tipTime = data.lastTipTime;

    const auto* luckyBag = dynamic_cast<const CalcActivityLuckyBag*>(&data);
    // For other kinds of activity, just the id, the state and the two times are stored.
    if (!luckyBag) return;
    saved.bagNum = luckyBag->bagNum;
    saved.killBoss = luckyBag->killBoss;
    saved.killMonster = luckyBag->killMonster;
    saved.dailyDrop = luckyBag->dailyDrop;
    for (const auto& reward : luckyBag->recieved) AddRecievedReward(saved.recieved, reward);
}

void CompActivity::FinishActivity(int id) {
    RecordLists::AddOnce(finishedList, id);
    currentActivity.reset();
}
