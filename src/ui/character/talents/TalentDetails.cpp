/*
 * Fills the panel for the selected talent and turns its buttons into plans or actions. Both panels
 * build on TalentDetail: SetInfo stores the talent through ShowTalent, writes the level texts and
 * then picks a status page, while the click handlers read the stored talentId. Planning goes
 * through TalentCacheMgr, and AnnouncePlan then makes TalentPop redraw. Switching a special talent
 * and raising it bypass the plan and go straight to ActionUtil.
 */
#include "ui/character/talents/TalentDetails.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "model/Calculation.h"
#include "model/features/talents/CalcTalentAll.h"
#include "tables/Tables.h"
#include "ui/character/talents/TalentCacheMgr.h"
#include "ui/character/talents/TalentTexts.h"
#include "ui/character/talents/TalentTree.h"

namespace {

void AnnouncePlan() { BEventMgr::I().dispatchEvent(UIEvent::TalentCacheChange); }

// A cfgMaxLevel of 0 or less means that there is no upper limit.
bool IsMaxAt(const CalcTalent& talent, int level) { return talent.cfgMaxLevel > 0 && level >= talent.cfgMaxLevel; }

}  // namespace

void Btn_UnlockTalent::SetPoint(int points) {
    GetController("unlock_type")->SetPage("points");
    Child<gui::Text>("txt_num")->SetText(Format("x{0}", points));
}

void Btn_UnlockTalent::SetDesc(std::string_view key) {
    GetController("unlock_type")->SetPage("text");
    Child<gui::Text>("txt_desc")->SetKey(key);
}

// For StageFinish the bar, the text and the button all use the lowered number. With stage 10
// reached and 10 needed, the text is 9/10 and the button stays disabled; stage 11 enables it.
void Btn_SpecialUp::SetProgress(std::string_view titleKey, BigNumber now, BigNumber max, ConditionType condition) {
    // The stage that the player has reached is not yet finished.
    if (condition == ConditionType::StageFinish) now -= 1;
    Child<gui::Text>("txt_top")->SetKey(titleKey);
    Child<gui::Image>("bar")->SetFillAmount((now / max).ToFloat());
    SetTitle(Format("{0}/{1}", now.Round().ToInt(), max.ToInt()));
    SetEnabled(now >= max);
    GetController("tips")->SetIndex(now >= max);
}

// Derived panels must call this before their own set-up, because they attach handlers to
// btn_unlock, which is still null until then.
void TalentDetail::OnConstruct() {
    btn_unlock = Child<Btn_UnlockTalent>("btn_unlock");
    ctr_status = GetController("status");
    Child("btn_sub")->OnClick(this, [this] {
        TalentCacheMgr::I().SubLevel(talentId, 1);
        AnnouncePlan();
    });
}

// An unknown id leaves the panel and talentId as they were, so the buttons still act on the talent
// shown before. Callers must stop on null.
const CalcTalent* TalentDetail::ShowTalent(int id, std::string_view color) {
    const CalcTalent* talent = Calculation::I().GetTalent(id);
    if (!talent) return nullptr;
    talentId = id;
    Child<Btn_Talent>("icon")->SetTalentId(id);
    Child<gui::Text>("txt_name")->SetText(Format("[color=#{0}]{1}[/color]", color, talent->cfg->Name()));
    return talent;
}

// From the maximum on, the level is capped and the preview of the next one dropped: level 12 of at
// most 10 is shown as 10. The texts carry the word REPLACECOLOR where the tree's colour belongs.
void TalentDetail::ShowLevel(const CalcTalent& talent, int level, bool withNext, std::string_view color) {
    const auto tinted = [&](const std::string& text) { return Strings::Replace(text, "REPLACECOLOR", color); };
    if (IsMaxAt(talent, level)) {
        level = talent.cfgMaxLevel;
        withNext = false;
    }
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", level));
    Child<gui::Text>("txt_desc")->SetText(tinted(TalentTexts::GetDesc(talent, level)));
    Child<gui::Text>("txt_desc2")->SetText(withNext ? tinted(TalentTexts::GetNextDesc(talent, level + 1)) : "");
    Child("txt_next")->SetVisible(withNext);
}

// A planned level of the talent in front counts like an applied one, so a whole branch can be
// planned in one go. A frontId of 0 or less means that nothing stands in front.
bool TalentDetail::IsReachable(const CalcTalent& talent) {
    return talent.frontId <= 0 || TalentCacheMgr::I().GetNowLv(talent.frontId) > 0;
}

// Checks the points but not the maximum level, which the caller has to test first. When the points
// do not suffice, the plan is unchanged, so there is only a tip and no redraw.
void TalentDetail::PlanLevel() {
    if (TalentCacheMgr::I().AddLevel(talentId, 1)) return AnnouncePlan();
    UIManager::I().ShowTip(BLocalization::Local("17_talent_Talent_NotEnough"));
}

void Node_Talent::OnConstruct() {
    TalentDetail::OnConstruct();
    btn_unlock->OnClick(this, &Node_Talent::OnClickUnlock);
    Child("btn_add")->OnClick(this, [this] {
        // Two quick presses may both come before the panel is drawn again.
        if (!IsMaxAt(*Calculation::I().GetTalent(talentId), TalentCacheMgr::I().GetNowLv(talentId))) PlanLevel();
    });
}

void Node_Talent::SetInfo(int id, std::string_view color) {
    const CalcTalent* talent = ShowTalent(id, color);
    if (!talent) return;

    const TalentCacheMgr& plan = TalentCacheMgr::I();
    // A barred talent counts as level 0. Levels of 0 are then shown as level 1 without a next
    // level, so the player reads what unlocking would give.
    const int level = IsReachable(*talent) ? plan.GetNowLv(id) : 0;
    ShowLevel(*talent, std::max(level, 1), level > 0, color);
    // Has to come before the level test, as a barred talent also has level 0 and would otherwise
    // be offered for unlocking.
    if (!IsReachable(*talent)) return ctr_status->SetPage("barred");
    if (level <= 0) return ShowUnlock(*talent);

    ctr_status->SetPage("unlocked");
    Child<gui::Text>("txt_point")->SetText(Format("x{0}", talent->GetLvToLvPoint(level, level + 1)));
    gui::Controller* buttons = GetController("min_max");
    // Without planned levels, the level shown is the applied one, so the talent's own IsMax
    // answers for it.
    if (plan.GetCacheLv(id) > 0)
        buttons->SetPage(IsMaxAt(*talent, level) ? "plannedToMax" : "planned");
    else
        buttons->SetPage(talent->IsMax() ? "max" : "applied");
}

void Node_Talent::ShowUnlock(const CalcTalent& talent) {
    ctr_status->SetPage("locked");
    btn_unlock->SetEnabled(TalentCacheMgr::I().talentNowPoint() >= talent.GetUnlockPoint());
    // The cases must match those in OnClickUnlock: the button names the place to which the click
    // leads, or a price if the click plans a level.
    switch (talent.acquireType) {
        case AcquireType::VipRight: return btn_unlock->SetDesc("03_main_DiamondSkillCell_shopReward");
        case AcquireType::LoginDay: return btn_unlock->SetDesc("08_signin_SignInPop_title");
        default: return btn_unlock->SetPoint(talent.cfgUnlockCost);
    }
}

void Node_Talent::OnClickUnlock() {
    switch (Calculation::I().GetTalent(talentId)->acquireType) {
        case AcquireType::VipRight:
            // TalentPop listens to the same event and closes itself, which makes way for the shop.
            return BEventMgr::I().dispatchEvent(UIEvent::BagJumpToShop,
                                                JumpToShopInfo{.MainUiTabType = MainUITabType::Shop,
                                                               .ShopGoodsType = ShopGoodsType::Diamond,
                                                               .JumpTabIndex = MainUIInnerPage::Shop_1,
                                                               .CfgId = talentId,
                                                               .VipRightType = VipRightType::UnlockSkill});
        case AcquireType::LoginDay: return UIManager::I().ShowUI(UIId::SignInPop);
        default: return PlanLevel();
    }
}

void Node_TalentSpecial::OnConstruct() {
    TalentDetail::OnConstruct();
    btn_unlock->OnClick(this, [this] { PlanLevel(); });
    Child("btn_switch")->OnClick(this, [this] { ActionUtil::TalentOnOrOff(talentId); });
    Child("btn_specialUp")->OnClick(this, [this] { ActionUtil::ApplyTalent({{talentId, 1}}); });
}

void Node_TalentSpecial::SetInfo(int id, bool hasCache, std::string_view color) {
    const CalcTalent* talent = ShowTalent(id, color);
    if (!talent) return;

    // After a reset it comes back at the level it once had.
    const bool unlocked = talent->IsUnlock();
    // Uses the applied level, not the planned one. If the talent is locked and historyMaxLv is 4,
    // it shows level 4 without a next level; if it is 0, it shows level 1.
    ShowLevel(*talent, unlocked ? talent->currentLevel : std::max(talent->historyMaxLv, 1), unlocked, color);
    Child<gui::Button>("btn_switch")->SetSelected(talent->open);
    // While anything is planned, the page is "no" unless the talent is at its maximum. A
    // successful UserEvent::ApplyTalent makes TalentPop drop the whole plan, including levels
    // planned for other talents.
    GetController("can_operate")->SetPage(talent->IsMax() ? "max" : hasCache ? "no" : "yes");

    if (!IsReachable(*talent)) return ctr_status->SetPage("barred");
    if (unlocked) return ShowProgress(*talent);
    ctr_status->SetPage(TalentCacheMgr::I().GetCacheLv(id) > 0 ? "planned" : "locked");
    btn_unlock->SetPoint(talent->cfgUnlockCost);
    btn_unlock->SetEnabled(Calculation::I().TalentAll.PointEnough(talent->cfgUnlockCost));
}

void Node_TalentSpecial::ShowProgress(const CalcTalent& talent) {
    ctr_status->SetPage("unlocked");
    // Leaves before the cost of a level beyond the maximum is asked for.
    if (talent.IsMax()) return;

    const Calculation& calc = Calculation::I();
    const BigNumber needed = talent.GetSpecialUpgraderCost(talent.currentLevel + 1);
    auto* upgrade = Child<Btn_SpecialUp>("btn_specialUp");
    // AutoLevelUp is measured by the total of talent points, which must count in full, hence
    // StageStart. The others are measured by the stage reached, where StageFinish takes one off.
    if (talent.bonusType == BonusType::AutoLevelUp)
        upgrade->SetProgress("BonusType_Desc_TalentPointOwned", calc.TotalTalentPoint(), needed,
                             ConditionType::StageStart);
    else
        upgrade->SetProgress("BonusType_Desc_FloorComplete", calc.HistoryStage(), needed, ConditionType::StageFinish);
}
