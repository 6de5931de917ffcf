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

bool LacksRecord(const CalcWorldActivityData& activity) {
    return !DBServer::I().DBSuccess() && activity.currentState >= ActivityState::Running;
}

}  // namespace

// A boss shown without the server's record would be a guess, on a clock that may be wrong. While the server can be
// reached and was asked a moment ago, the record is on its way; a server that stays silent for as long as a refresh
// may take has failed to tell it.
WorldBossUI::Record WorldBossUI::RecordOf(const CalcWorldActivityData& activity) const {
    if (!LacksRecord(activity)) return Record::Heard;
    const double waited = Utils::SecondsFromNow(askedTime);
    const bool asking = NetMgr::NetEnable() && waited >= 0 && waited < DBServer::ForceReqLimit;
    return asking ? Record::Asking : Record::Missing;
}

// Whatever left the record missing with the server there, a fetch still to come or one that went unanswered, the
// player who looks is not kept waiting for it; and asks no more often than a refresh may.
void WorldBossUI::AskForMissingRecord(const CalcWorldActivityData& activity) {
    if (!NetMgr::NetEnable() || RecordOf(activity) != Record::Missing) return;
    askedTime = DateTime::Now();
    DBServer::I().RequestServerData(true);
}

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
    if (const CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity())
        AskForMissingRecord(*activity);
    RefreshBossInfo();
}

void WorldBossUI::RefreshBossInfo() {
    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    if (!activity) {
        page->SetIndex(StateClosed);
        return CloseSelf();
    }
    UpdateState(*activity);
    Child<WorldBossBar>("boss_hp")->OnShow(*activity, shown == Record::Heard);
    Child<WorldBossRewardNode>("kill_node")->OnShow(*activity);
    Update(0);
}

void WorldBossUI::UpdateState(CalcWorldActivityData& activity) {
    shown = RecordOf(activity);
    if (shown == Record::Missing) {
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
    if (RecordOf(*activity) != shown) return RefreshBossInfo();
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
    // Grey as well until the record that the fight needs has come.
    Child("btn_challenge")->SetGrayed(!boss->CanAtk() || shown != Record::Heard);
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
    // The fight takes the boss's hit points from the record, which is still on its way.
    if (shown != Record::Heard) return;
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
