/*
 * Draws the parts of the world boss window: the boss with its hit points, the skill list and the
 * rewards for kills. The parts hold no event data of their own beyond pointers to table rows; the
 * window passes the activity in through OnShow and calls it again when something changes. Presses
 * are handled inside the parts, where a held skill opens a tip and a claimable reward sends its
 * request.
 */
#include "ui/shop/worldboss/WorldBossParts.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/map/MapConfig.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivity.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

void WorldBossBar::OnConstruct() { Child<SpineView>("arena")->Show(MapConfig::WorldSceneSpineRes, "animation"); }

void WorldBossBar::OnShow(CalcWorldActivityData& activity, bool heard) {
    const WorldBossClientData* live = activity.GetCurrentBoss();
    // Without a live boss, or before the record is heard, the bar is drawn full. A known share of
    // 0.25 gives a bar of 25 and the title "25.0%".
    const float left = live && heard ? live->Percent() : 1;
    auto* bar = Child<gui::ProgressBar>("img_hp");
    bar->SetValue(left * 100);
    if (!live) {
        bar->SetTitle("");
    } else {
        bar->SetTitle(heard ? Format("{0:F1}%", left * 100) : BLocalization::Local("12_activity_WorldBossUI_asking"));
    }

    // Name and figure come from the activity's theme, so they appear even when no boss is live.
    const auto* boss = activity.cfgTheme ? DataCache::GetById<TableBoss>(activity.cfgTheme->BossId) : nullptr;
    if (!boss) return;
    Child<gui::Text>("txt_name")->SetText(boss->Name());
    Child<SpineView>("figure")->Show(boss->Res);
}

void WorldBossDesc::OnShow() {
    // A tip left open from an earlier showing is closed first.
    HideTip();
    const auto& skills = DataCache::GetTable<TableHeroSpecialSkill>();
    Child<gui::List>("skill_list")
        ->Fill<WorldBossSpecialSkill>(
            skills.size(), [&](int i) { return skills[i].SkillId; },
            [&](WorldBossSpecialSkill& icon, int i) {
                // The icon only points at its table row, and Explain reads the texts through it
                // later.
                icon.cfg = &skills[i];
                icon.SetIcon(skills[i].Icon);
                icon.OnTouchBegin(this, &WorldBossDesc::Explain);
                icon.OnTouchEnd(this, &WorldBossDesc::HideTip);
            });
}

void WorldBossDesc::Explain(gui::Event& press) {
    // The cast holds because this handler is attached only to the skill icons filled above.
    const auto& icon = static_cast<const WorldBossSpecialSkill&>(*press.sender);
    Child<gui::Text>("txt_skill")->SetText(icon.cfg->Title());
    Child<gui::Text>("txt_skill_desc")->SetText(icon.cfg->Desc());
    GetController("tip")->SetIndex(1);
    auto* bubble = Child<gui::Component>("skill_tip");
    gui::Widget* tail = bubble->Child("tail");
    // Puts the tail's middle under the icon's: with the centre at 120 in the bubble and a tail 20
    // wide, x is 110.
    tail->SetX(icon.CenterIn(bubble).x - tail->Width() / 2);
}

void WorldBossDesc::HideTip() { GetController("tip")->SetIndex(0); }

void WorldBossRewardBtn::OnShow(const CalcWorldActivityData& activity, int rewardIndex) {
    rewardCfg = DataCache::GetTableData<TableWorldBossReward>([&](const TableWorldBossReward& row) {
        return row.ActivityId == activity.activityId && row.RewardIndex == rewardIndex;
    });
    // An activity may have fewer rewards than the node has buttons; the spare ones are hidden.
    SetVisible(rewardCfg != nullptr);
    if (!rewardCfg) return;

    Child<gui::Label>("item1")->SetTitle(Format("x{0}", rewardCfg->ItemData1));
    Child<gui::Label>("item2")->SetTitle(Format("x{0}", rewardCfg->ItemData2));
    // A title that is not a number counts as 0, which makes the reward earned from the start.
    const bool earned = activity.KillCount() >= Strings::ParseInt(Title()).value_or(0);
    const bool taken = Calculation::I().WorldActivty.Rewarded(rewardCfg->Id);
    // The enum values are the controller's page numbers, and OnClickSelf reads the page back to
    // decide, so their order must match the package.
    GetController("state")->SetIndex(!earned ? Waiting : taken ? Taken : Claimable);
}

void WorldBossRewardBtn::OnClickSelf() {
    if (GetController("state")->Index() == Claimable)
        ActionUtil::GetWorldReward(rewardCfg->ActivityId, rewardCfg->RewardIndex);
}

void WorldBossRewardNode::OnShow(const CalcWorldActivityData& activity) {
    // Both the children's names and the table's reward indexes count from 1, so one number serves
    // for both.
    for (int index = 1; index <= SumItemCount; ++index)
        Child<WorldBossRewardBtn>(Format("reward{0}", index))->OnShow(activity, index);
    auto* killBar = Child<gui::ProgressBar>("kill_bar");
    killBar->SetValue(activity.KillPercent() * 100);
    killBar->SetTitle(Format("{0}/{1}", activity.KillCount(), activity.AllBossCount()));
}
