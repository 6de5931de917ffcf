#include "model/features/activity/CalcWorldActivity.h"

#include <utility>

#include "contracts/OnlinePort.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/features/Lists.h"
#include "tables/Tables.h"

void CalcWorldActivity::SetData(const std::vector<int>& takenRewardIds, int attacksUsed) {
    isDirty = false;
    atkCount = attacksUsed;
    rewardIds = takenRewardIds;
    openConditions.clear();
    for (const auto& row : DataCache::GetTable<TableWorldActivity>()) {
        const bool live = currentActivity && currentActivity->activityId == row.ActivityId;
        if (row.BossTime > 0 && !live) openConditions.emplace_back(row);
    }
    PrepareNextActivity();
}

void CalcWorldActivity::UpdatePerSecond() {
    // Only the time is waited for: the boss record is not fetched until an activity has opened.
    if (!OnlinePort::I().NetTimeSuccess()) return;
    if (!currentActivity) return PrepareNextActivity();
    currentActivity->UpdatePerSecond();
    if (!currentActivity->IsEnd()) return;
    currentActivity.reset();
    // Bosses are numbered from 1 in every activity, so the next one would take these for its own.
    netBoss.reset();
    killCount = atkCount = 0;
    isDirty = true;
}

void CalcWorldActivity::DispatchDirty() {
    if (std::exchange(isDirty, false) || (currentActivity && std::exchange(currentActivity->isDirty, false))) {
        BEventMgr::I().dispatchEvent(UIEvent::WorldActivityChange);
    }
}

void CalcWorldActivity::OnNetDataBack(const DBWorldBossData& record) {
    netBoss = record;
    RefreshCurrentActivtyNetData();
}

void CalcWorldActivity::RefreshBossNetData(const std::string& bossKey, const BigNumber& damage) {
    if (netBoss && netBoss->id == bossKey) netBoss->hurt = damage.ToString();
    RefreshCurrentActivtyNetData();
}

void CalcWorldActivity::GMClearBossData() {
    killCount = 0;
    netBoss.reset();
    isDirty = true;
    if (!currentActivity) return;
    for (auto& boss : currentActivity->bossList) boss.ClearHurt();
}

void CalcWorldActivity::ResetAtkCount() {
    if (currentActivity && currentActivity->currentBoss) currentActivity->currentBoss->atkCount = atkCount;
}

void CalcWorldActivity::GetReward(int rewardId) { AddOnce(rewardIds, rewardId); }

bool CalcWorldActivity::Rewarded(int rewardId) const { return Contains(rewardIds, rewardId); }

void CalcWorldActivity::PrepareNextActivity() {
    const DateTime now = OnlinePort::I().Time();
    const auto due =
        std::ranges::find_if(openConditions, [now](const auto& window) { return window.CheckEnable(now); });
    if (due == openConditions.end()) return;
    const int id = due->activityId;
    openConditions.erase(due);
    OpenActivity(id);
}

void CalcWorldActivity::OpenActivity(int id) {
    currentActivity = std::make_unique<CalcWorldActivityData>(*DataCache::GetById<TableWorldActivity>(id));
    currentActivity->RefreshState(OnlinePort::I().Time());
    ResetAtkCount();
    RefreshCurrentActivtyNetData();
    // Met already under way, at the unlock or after a long sleep, it never turns from prepare to running, where its
    // record is asked for. Before the time is told, the time's own answer asks for it.
    const ActivityState state = currentActivity->currentState;
    const bool fought = state == ActivityState::Running || state == ActivityState::Closing;
    if (fought && OnlinePort::I().NetTimeSuccess()) OnlinePort::I().DelayRequest();
}

void CalcWorldActivity::RefreshCurrentActivtyNetData() {
    if (!currentActivity) return;
    if (netBoss) currentActivity->InsertNetData(*netBoss);
    isDirty = true;
}
