#include "ui/shop/worldboss/WorldBossUI.h"

#include <utility>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/CalcUtil.h"
#include "contracts/SDKEvent.h"
#include "core/NumberFormatter.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "online/net/DBServer.h"
#include "online/net/NetMgr.h"
#include "ui/shop/worldboss/WorldBossParts.h"

namespace {

void ShowTip(std::string_view key) { UIManager::I().ShowTip(BLocalization::Local(key)); }
double SecondsUntil(DateTime serverTime) { return (serverTime - NetMgr::Time()).TotalSeconds(); }

// A boss shown without the server's record would be a guess, on a clock that may be wrong.
bool LacksRecord(const CalcWorldActivityData& activity) {
    return !DBServer::I().DBSuccess() && activity.currentState >= ActivityState::Running;
}

}  // namespace

void WorldBossUI::OnInit() {
    page = GetController("activity_state");
    AddButtonEvent("btn_challenge", &WorldBossUI::OnClickChallenge);
    AddButtonEvent("btn_refresh", &WorldBossUI::OnRefresh);
}

void WorldBossUI::OnShown() {
    Listen(UIEvent::WorldActivityChange, &WorldBossUI::RefreshBossInfo);
    Listen(SDKEvent::OnNetChanged, &WorldBossUI::RefreshBossInfo);
    Listen(UIEvent::DbDataLoadStateChange, &WorldBossUI::OnDbDataLoadStateChange);
    Listen(UserEvent::GetWorldReward, &WorldBossUI::RefreshBossInfo);
    Child<gui::Text>("txt_tip")->SetText(
        BLocalization::Local("12_activity_WorldBossUI_tip4", CalcUtil::I().AtkBossLimit));
    Child<WorldBossDesc>("world_desc")->OnShow();
    RefreshBossInfo();
}

void WorldBossUI::RefreshBossInfo() {
    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    if (!activity) {
        page->SetIndex(StateClosed);
        return CloseSelf();
    }
    UpdateState(*activity);
    Child<WorldBossBar>("boss_hp")->OnShow(*activity);
    Child<WorldBossRewardNode>("kill_node")->OnShow(*activity);
    Update(0);
}

void WorldBossUI::UpdateState(CalcWorldActivityData& activity) {
    if (LacksRecord(activity)) {
        CheckRequestState(false);
        return page->SetIndex(StateNetBad);
    }
    switch (activity.currentState) {
        case ActivityState::Prepare: return page->SetIndex(StatePrepare);
        case ActivityState::Running: return page->SetIndex(StateRunning);
        case ActivityState::Closing: return page->SetIndex(StateClosing);
        default: return page->SetIndex(StateClosed);
    }
}

void WorldBossUI::Update(float) {
    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    if (!activity) return;
    // The record goes and comes back with the server, whatever the events have said.
    if (LacksRecord(*activity) != (page->Index() == StateNetBad)) return RefreshBossInfo();
    switch (page->Index()) {
        case StatePrepare: return ShowTime("timer_open", activity->GetPrepareLeft());
        case StateRunning: return UpdateRunning(*activity);
        case StateClosing: return ShowTime("timer_end", activity->GetClosingLeft());
        case StateNetBad: return CheckRequestState(true);
    }
}

void WorldBossUI::UpdateRunning(CalcWorldActivityData& activity) {
    const WorldBossClientData* boss = activity.GetCurrentBoss();
    if (!boss) return page->SetIndex(StateClosed);
    GetController("limit")->SetIndex(!boss->CanAtk());
    GetController("boss")->SetIndex(!boss->Alive());
    Child<gui::Text>("txt_boss_id")->SetText(Format("#{0}", boss->index));

    if (boss->Alive()) {
        Child<gui::Text>("txt_challenge_time")
            ->SetText(
                BLocalization::Local("12_activity_WorldBossUI_tip5", boss->LeftAtk(), CalcUtil::I().AtkBossLimit));
        ShowTime("timer_node_1", SecondsUntil(boss->endTime));
    } else if (const WorldBossClientData* next = activity.GetNextBoss()) {
        ShowTime("timer_next", SecondsUntil(next->startTime));
    } else {
        page->SetIndex(StateClosing);
    }
}

void WorldBossUI::ShowTime(std::string_view label, double seconds) {
    Child<gui::Label>(label)->SetTitle(NumberFormatter::ConvertTimeToString(seconds));
}

void WorldBossUI::OnClickChallenge() {
    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    if (!activity) return ShowTip("12_activity_WorldBossUI_tip2");
    if (GetController("limit")->Index() == 1) return ShowTip("12_activity_WorldBossUI_tip9");
    if (const WorldBossClientData* boss = activity->GetCurrentBoss())
        ActionUtil::ChallengeWorldBoss(activity->activityId, boss->index);
    CloseSelf();
}

void WorldBossUI::OnRefresh() {
    if (!NetMgr::NetEnable()) return ShowTip("12_activity_WorldBossUI_tip11");
    if (Utils::SecondsFromNow(lastRefreshTime) <= DBServer::ForceReqLimit) return;
    request = true;
    lastRefreshTime = DateTime::Now();
    Child("btn_refresh")->SetEnabled(false);
    DBServer::I().RequestServerData(true);
}

void WorldBossUI::CheckRequestState(bool tip) {
    if (Utils::SecondsFromNow(lastRefreshTime) < DBServer::ForceReqLimit) return;
    Child("btn_refresh")->SetEnabled(true);
    if (std::exchange(request, false) && tip) ShowTip("12_activity_WorldBossUI_tip11");
}

void WorldBossUI::OnDbDataLoadStateChange() {
    if (std::exchange(request, false) && DBServer::I().DBSuccess()) ShowTip("12_activity_WorldBossUI_tip10");
}
