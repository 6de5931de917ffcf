/*
 * Runs the lucky-bag window with its boss tab, bag tab and a timer line that follows the
 * activity's state. The activity is fetched anew for each refresh instead of being stored, so one
 * that has ended is noticed as null and the tabs keep their last contents. The window's one-second
 * tick rewrites the timer and also drives the boss tab, which swaps its figure between two
 * animations. A change of the activity refills both tabs.
 */
#include "ui/shop/luckybag/LuckyBagActivityPop.h"

#include <array>

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "model/features/activity/CalcActivityLuckyBag.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/shop/luckybag/LuckyBagTrack.h"

namespace {

constexpr std::array bossAnimations{"idle", "run"};

}  // namespace

void LuckyBagNode1::OnConstruct() {
    figure = Child<SpineView>("spine_node");
    Child("stage")->OnClick(this, &LuckyBagNode1::ChangeAniIndex);
}

void LuckyBagNode1::RefreshInfo(const CalcActivityLuckyBag& activity) {
    const TableLuckyBagMonster& row = *activity.cfgBoss;
    Child<gui::Image>("icon_activity")->SetSource(row.ActivityIcon);
    Child<gui::Text>("txt_num")->SetText(
        BLocalization::Local("12_activity_beatToday", activity.killBoss, row.DailyLimit));
    Child<gui::Text>("txt_title")->SetText(row.Title());
    Child<gui::Text>("label_desc")->SetText(row.Desc());

    const auto* theme = DataCache::GetById<TableTheme>(row.ThemeId);
    const auto* boss = theme ? DataCache::GetById<TableBoss>(theme->BossId) : nullptr;
    if (!boss) return figure->Clear();
    Child<gui::Image>("scene")->SetSource(Format("game/{0}/layer_boss", theme->Scene));
    figure->SetZoom(gui::Vec2{boss->Scale, boss->Scale} * engine::PixelsPerUnit);
    // The index outlives a refresh, so the figure goes on with the animation whose turn it is.
    figure->Show(boss->Res, bossAnimations[_curAniIndex]);
}

void LuckyBagNode1::UpdatePerSecond() {
    // The fifth tick swaps the animation. A click on the stage swaps it as well and restarts the
    // count, so the new animation gets its full five ticks.
    if (++_timer >= OnePlayTime) ChangeAniIndex();
}

void LuckyBagNode1::ChangeAniIndex() {
    _timer = 0;
    _curAniIndex = (_curAniIndex + 1) % bossAnimations.size();
    // There may be no figure to animate, as when the boss row was not found. The index has moved
    // on all the same, and the next RefreshInfo starts from it.
    if (figure->Skeleton()) figure->Play(bossAnimations[_curAniIndex], true);
}

// In the closing state the timer text depends on the tab, so switching tabs rewrites it without
// waiting for the next tick.
void LuckyBagActivityPop::OnInit() { GetController("type")->OnChanged(this, &LuckyBagActivityPop::RefreshTimer); }

void LuckyBagActivityPop::OnShown() {
    const CalcActivityLuckyBag* activity = CurrentLuckyBag();
    if (!activity) return CloseSelf();
    // Opens on the boss while it can still be beaten today. With a daily limit of 3, two kills
    // open the boss tab and three the bag tab.
    GetController("type")->SetIndex(activity->killBoss >= activity->cfgBoss->DailyLimit ? BagTab : BossTab);
    Listen(UIEvent::ActivityChange, &LuckyBagActivityPop::RefreshInfo);
    RefreshInfo();
}

void LuckyBagActivityPop::UpdatePerSecond() {
    RefreshTimer();
    Child<LuckyBagNode1>("num")->UpdatePerSecond();
}

void LuckyBagActivityPop::RefreshInfo() {
    // Comes before the null check, so that an activity that is gone still gets its ending text.
    RefreshTimer();
    const CalcActivityLuckyBag* activity = CurrentLuckyBag();
    if (!activity) return;
    auto* bagTab = Child<gui::Button>("tab_bag");
    Child<gui::Button>("tab_boss")->SetTitle(activity->cfgBoss->Name());
    bagTab->SetTitle(activity->cfgLuckyBag->Name());
    bagTab->GetController("tips")->SetIndex(activity->HasUnRecievedReward());
    Child<LuckyBagNode1>("num")->RefreshInfo(*activity);
    Child<LuckyBagNode2>("exchange")->RefreshInfo(*activity);
}

void LuckyBagActivityPop::RefreshTimer() { Child<gui::Text>("label_timer")->SetText(TimerText()); }

std::string LuckyBagActivityPop::TimerText() const {
    const auto until = [](std::string_view key, DateTime time) {
        return BLocalization::Local(key, NumberFormatter::ConvertTimeToString(TimeUtil::GetDiffSeconds(time)));
    };
    const CalcActivityLuckyBag* activity = CurrentLuckyBag();
    // No activity counts as an ended one, so the pointer is not read in any of the branches below.
    const ActivityState state = activity ? activity->currentState : ActivityState::End;
    if (state == ActivityState::Prepare) return until("12_activity_LuckyBagActivityPop_timer1", activity->cfgOpenTime);
    if (state == ActivityState::Running)
        return until("12_activity_LuckyBagActivityPop_timer2", activity->cfgClosingTime);
    // While closing, the bag tab counts down to the end time; the boss tab falls through to the
    // text that says the activity is over.
    if (state == ActivityState::Closing && GetController("type")->Index() == BagTab)
        return until("12_activity_LuckyBagActivityPop_timer3", activity->cfgEndTime);
    return BLocalization::Local("12_activity_LuckyBagActivityPop_activityEnd");
}
