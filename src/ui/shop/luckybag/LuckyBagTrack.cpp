/*
 * Draws the bag tab: the bag count, a bar and up to seven prizes along it. A refresh passes the
 * activity down to each stop, which works out whether its prize is ahead, ready or taken, and sets
 * picture, description and animations to match. Refreshes can come at any time, so looping
 * animations are started only when they are not already playing. Clicks and long presses arrive
 * between refreshes and therefore ask for the current activity again.
 */
#include "ui/shop/luckybag/LuckyBagTrack.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/RewardLook.h"
#include "app/widgets/CommonRewardIcon.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/equip/EquipLogic.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

// How far down the bar the package has put each stop.
constexpr std::array stopFills{0.21f, 0.31f, 0.38f, 0.54f, 0.61f, 0.76f, 0.87f};

// Keeps every index within both the reward list and the stops of the bar; rewards past the seventh
// get no stop.
size_t StopCount(const CalcActivityLuckyBag& activity) {
    return std::min(activity.cfgRewardList.size(), stopFills.size());
}

float BarFill(const CalcActivityLuckyBag& activity) {
    int bagsBefore = 0;
    float fillBefore = 0;
    for (size_t i = 0; i < StopCount(activity); ++i) {
        const int bags = activity.cfgRewardList[i]->Progress;
        // Stops are unevenly spaced, so the fill is interpolated between two neighbours. With
        // stops at 10 and 20 bags, 15 bags lie halfway from 0.21 to 0.31, which gives 0.26.
        // Getting here means that the count has reached the previous stop but not this one, so the
        // divisor is above zero. From the last stop on, the bar is full.
        if (activity.bagNum < bags)
            return std::lerp(fillBefore, stopFills[i], float(activity.bagNum - bagsBefore) / float(bags - bagsBefore));
        bagsBefore = bags;
        fillBefore = stopFills[i];
    }
    return 1;
}

}  // namespace

const CalcActivityLuckyBag* CurrentLuckyBag() {
    // The cast also gives null when the current activity is of another kind.
    return dynamic_cast<const CalcActivityLuckyBag*>(Calculation::I().GetCurrentActivity());
}

void LuckyBagRewardItem::OnConstruct() {
    gui::Widget* prize = Child("icon");
    prize->OnClick(this, &LuckyBagRewardItem::OnClickLabel);
    // A prize that can be claimed shows no tip. The press does not cancel the click, so holding
    // such a prize a little too long still claims it.
    prize->OnLongPress(this, [this] { ShowChangeTipState(!Claimable()); }, {.delay = 0.1f, .cancelsClick = false});
    prize->OnTouchEnd(this, [this] { ShowChangeTipState(false); });
}

void LuckyBagRewardItem::SetCurInfo(const TableLuckyBugReward& row, const CalcActivityLuckyBag& activity) {
    // Must be set first: ShowPrize and Claimable both read it.
    _cfgReward = &row;
    const auto entry = std::ranges::find(activity.recieved, row.RewardIndex, &ActivityRecievedRewardInfo::id);
    const bool received = entry != activity.recieved.end();

    Child<gui::Text>("txt_tips")->SetText(ShowPrize(received ? &*entry : nullptr));
    Child<CommonRewardIcon>("icon")->SetTitle(row.RewardCount > 0 ? Format("x{0}", row.RewardCount) : "");
    auto* need = Child<gui::Label>("need");
    need->SetIcon(activity.cfgLuckyBag->ActivityIcon);
    need->SetTitle(std::to_string(row.Progress));
    // PlayAni comes after this because it replaces the page with "ready" for a prize that can be
    // claimed.
    GetController("show")->SetPage(received ? "taken" : "ahead");
    PlayAni(!received && Claimable());

    Child<gui::Image>("branch")->SetFillAmount(activity.bagNum >= row.Progress);
    // Plays only at the exact count: for a stop at 10 bags, a refresh with 10 plays it and one
    // with 11 does not.
    if (activity.bagNum == row.Progress && !received) GetTransition("reached")->Play();

    // Each prize starts to float at a moment of its own.
    gui::Transition* floating = GetTransition("t1");
    // A prize already floating is left alone, or each refresh would start it over with a new
    // delay.
    if (received)
        floating->Finish();
    else if (!floating->Playing())
        floating->Play({.times = gui::PlayOptions::forever, .delay = Util::RandomFloatSimple(0, 3)});
}

std::string LuckyBagRewardItem::ShowPrize(const ActivityRecievedRewardInfo* received) {
    const auto type = Utils::GetEnum<RewardType>(_cfgReward->RewardType);
    const int id = _cfgReward->RewardId, count = _cfgReward->RewardCount;
    // Sets the general picture for every type first; a drawn piece of equipment replaces it in
    // ShowRandomEquipment.
    const std::string prizeName = ShowLook(type, id);
    switch (type) {
        case RewardType::Diamond: return BLocalization::Local("DiamondCount", count);
        case RewardType::EquipQuality: return ShowRandomEquipment(received);
        case RewardType::Item: {
            const auto* row = DataCache::GetById<TableItem>(id);
            const CalcItem* item = Calculation::I().GetItem(id);
            return row && item ? UICommonFunc::FormatItemDescribe(*item, *row) : prizeName;
        }
        default: return count > 1 ? Format("{0} x{1}", prizeName, count) : prizeName;
    }
}

std::string LuckyBagRewardItem::ShowLook(RewardType type, int id) {
    const RewardLook look = RewardLook::Of(type, id);
    auto* prize = Child<CommonRewardIcon>("icon");
    prize->SetIcon(look.icon);
    prize->SetQuality(look.quality, look.suit);
    return look.name;
}

// A piece of that quality. Once it has been drawn, the stop shows which it was.
std::string LuckyBagRewardItem::ShowRandomEquipment(const ActivityRecievedRewardInfo* received) {
    const int quality = _cfgReward->RewardId;

    auto [low, high] = EquipLogic::GetEquipLevelRange(Calculation::I().HistoryStage());
    // Before the draw, the text gives the range of levels that the player's highest stage allows.
    // Afterwards both ends become the level drawn: a range of 10 to 12 with a piece of level 11
    // turns into 11 and 11, which selects the text for a single level.
    if (received) {
        ShowLook(RewardType::Equip, received->rwdId);
        low = high = received->rwdLv;
    }
    const char* key = low == high ? "12_activity_rewardEquipTypeDescExtra" : "12_activity_rewardEquipTypeDesc";
    return BLocalization::Local(key + std::to_string(quality), low, high);
}

void LuckyBagRewardItem::PlayAni(bool claimable) {
    gui::Transition* pulse = GetTransition("t0");
    if (!claimable) {
        // Settles at rest, so that a prize just taken does not stay swollen.
        if (pulse->Playing()) pulse->Finish();
        return;
    }
    GetController("show")->SetPage("ready");
    // Starting only when at rest keeps the beat even across refreshes.
    if (!pulse->Playing()) pulse->Loop();
}

bool LuckyBagRewardItem::Claimable() const {
    const CalcActivityLuckyBag* activity = CurrentLuckyBag();
    return activity && activity->CheckRewardRecieveAble(_cfgReward->RewardIndex);
}

void LuckyBagRewardItem::ShowChangeTipState(bool show) {
    GetController("tips")->SetIndex(show);
    // Raises the stop while its tip is open, so that neighbouring stops do not cover it, and puts
    // it back at 0 afterwards.
    SetSortingOrder(show);
}

void LuckyBagRewardItem::OnClickLabel() {
    // Checked at the click, since the activity may have ended or the prize been taken since the
    // last refresh.
    if (Claimable()) ActionUtil::RecieveActivityReward(_cfgReward->ActivityId, _cfgReward->RewardIndex);
}

void LuckyBagNode2::RefreshInfo(const CalcActivityLuckyBag& activity) {
    const TableLuckyBagMonster& bag = *activity.cfgLuckyBag;
    auto* count = Child<gui::Label>("txt_num");
    count->SetTitle(std::to_string(activity.bagNum));
    count->SetIcon(bag.ActivityIcon);
    Child<gui::Text>("txt_desc")->SetText(bag.Desc());
    Child<gui::Image>("icon_bg1")->SetSource(bag.ActivityBg1);
    Child<gui::Image>("icon_bg2")->SetSource(bag.ActivityBg2);

    RefreshItemList(activity);
    RefreshProgress(activity);
}

void LuckyBagNode2::RefreshItemList(const CalcActivityLuckyBag& activity) {
    // Goes through all seven places, not just the filled ones, so that unused stops are hidden.
    // With five rewards, item6 and item7 disappear.
    for (size_t i = 0; i < stopFills.size(); ++i) {
        auto* stop = Child<LuckyBagRewardItem>(Format("item{0}", i + 1));
        stop->SetVisible(i < StopCount(activity));
        if (stop->Visible()) stop->SetCurInfo(*activity.cfgRewardList[i], activity);
    }
}

void LuckyBagNode2::RefreshProgress(const CalcActivityLuckyBag& activity) {
    Child<gui::Image>("bar")->SetFillAmount(BarFill(activity));
    if (activity.cfgRewardList.empty()) return;
    const TableLuckyBugReward& last = *activity.cfgRewardList.back();
    // Celebrates the moment the count equals the last prize's need, and no longer once that prize
    // has been taken.
    if (activity.bagNum == last.Progress && !activity.IsRewardRecieved(last.RewardIndex))
        GetTransition("completed")->Play();
}
