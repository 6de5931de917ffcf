/*
 * Shows the letter and gift that belong to the running version, and opens the claim button after
 * five one-second ticks. SetInfo finds the gift's row; RefreshBtnState works out the button and
 * the countdown from that row, the ticks, the answer flag and the account's list of gifts taken.
 * Showing, ticking and the answer event all go through that refresh, so the rule for claiming
 * stands in one place.
 */
#include "ui/shop/compensation/CompensatePop.h"

#include <algorithm>

#include "Version.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "core/NumberFormatter.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "tables/Tables.h"

void CompensatePop::OnInit() {
    AddButtonEvent("btn_get", [] { ActionUtil::ReceiveVersionUpdateCompensate(std::string(applicationVersion)); });
}

void CompensatePop::OnShown() {
    _timer = 0;
    _answered = false;
    // The row must be looked up before the refresh, which reads it.
    SetInfo();
    RefreshBtnState();
    Listen(UserEvent::ReceivedVersionUpdateCompensate, [this] {
        _answered = true;
        RefreshBtnState();
    });
}

void CompensatePop::UpdatePerSecond() {
    // The fifth tick still refreshes, and that is what opens the button. Later ticks have nothing
    // left to change.
    if (_timer >= ShowTime) return;
    ++_timer;
    RefreshBtnState();
}

void CompensatePop::SetInfo() {
    Child<gui::Text>("txt_tip")->SetText(BLocalization::Local("16_compensate_CompensatePop_tip", applicationVersion));
    const auto* version = DataCache::GetTableData<TableUpdateVersion>(
        [](const TableUpdateVersion& row) { return row.CurrentVersion == applicationVersion; });
    // Null when the version has no row or its gift is not found; the button then stays disabled
    // whatever the timer says.
    _rewardCfg = version ? DataCache::GetById<TableUpdateCompensation>(version->RewardId) : nullptr;
    if (!_rewardCfg) return;

    auto* button = Child<gui::Button>("btn_get");
    UICommonFunc::SetRewardIcon(button->Child<gui::Image>("icon"), Utils::GetEnum<RewardType>(_rewardCfg->RewardType),
                                _rewardCfg->RewardId);
    button->SetTitle(NumberFormatter::MinifyFormat(_rewardCfg->RewardValue));
    Child<gui::Text>("txt_letter")->SetText(_rewardCfg->Description());
    Child<gui::ScrollPane>("desc_node")->ScrollToStart();
}

void CompensatePop::RefreshBtnState() {
    const bool taken = _rewardCfg && std::ranges::count(Calculation::I().BaseInfo.UpdateCompensateList, _rewardCfg->Id);
    const bool reading = _timer < ShowTime;
    Child("btn_get")->SetEnabled(_rewardCfg && !taken && !reading && !_answered);
    Child<gui::Text>("btn_get/caption")
        ->SetKey(taken ? "16_compensate_CompensatePop_receive2" : "16_compensate_CompensatePop_receive1");
    // After two ticks this is the time text for 5 - 2 = 3 seconds.
    const std::string wait = NumberFormatter::ConvertTimeToString(ShowTime - _timer);
    Child<gui::Text>("txt_timer")
        ->SetText(reading && !taken ? BLocalization::Local("16_compensate_CompensatePop_timer", wait) : "");
}
