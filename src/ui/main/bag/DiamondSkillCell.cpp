/*
 * Draws one diamond skill with the action that fits its state, and opens the talent window from a
 * second, smaller cell. Bind keeps a pointer to the skill and draws it; RefreshBtnStatus draws it
 * again whenever something may have changed. A press is judged by the btn_state page that the last
 * drawing left, not by the skill itself. Bind has to come first, since drawing and clicks read the
 * pointer unchecked, and the skill must outlive its use here because the cell does not own it.
 */
#include "ui/main/bag/DiamondSkillCell.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/GameConfig.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/features/account/CalcSignIn.h"
#include "model/features/skills/CalcDiamondSkill.h"
#include "model/features/talents/CalcTalentAll.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"

namespace {

std::string Price(int diamonds) { return BLocalization::Local("03_main_ItemCell_diamondCount", diamonds); }

}  // namespace

void TalentCell::OnConstruct() { Child("btn")->OnClick(this, &TalentCell::OnShowTalentPop); }

void TalentCell::SetTips(bool on) { GetController("tips")->SetIndex(on); }

void TalentCell::OnShowTalentPop() {
    SetTips(false);
    // Opening the window counts as having seen the news, so the flag is cleared along with the
    // mark on the cell.
    Calculation::I().TalentAll.IsNewOpen = false;
    UIManager::I().ShowUI(UIId::TalentPop);
}

int DiamondSkillCell::CurDiamondSkillId() const { return skill->diamondSkillId; }

void DiamondSkillCell::OnConstruct() {
    Child("btn_use")->OnClick(this, &DiamondSkillCell::OnClickBtn);
    Child("icon_item")->OnClick(this, &DiamondSkillCell::OnClickIcon);
}

void DiamondSkillCell::Bind(const CalcDiamondSkill& shown) {
    skill = &shown;
    Child<gui::Button>("icon_item")->SetIcon(skill->cfg->Icon);
    RefreshBtnStatus();
}

void DiamondSkillCell::RefreshBtnStatus() {
    const bool unlocked = skill->IsUnlocked();
    Child<gui::Text>("txt_name")->SetText(skill->cfg->Name());
    Child<gui::Text>("txt_desc")->SetText(skill->cfg->Desc2());
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local(unlocked ? "Level" : "Locked", skill->currentLevel));
    Child<gui::Button>("icon_item")->GetController("state")->SetIndex(unlocked);
    // Set before RefreshUnlockButton, which may turn the page to "ready"; the other way round that
    // mark would be wiped.
    GetController("tip")->SetPage(unlocked && skill->isNew ? "new" : "none");

    const int diamonds = Calculation::I().CurrentCacheDiamond().Round().ToInt();
    if (!unlocked) return RefreshUnlockButton(diamonds);
    // The top level is ruled out before nextLevelCost is used. After that, a cost of 50 gives
    // DiamondLimit with 49 diamonds and UpgradeAble with 50.
    if (skill->AtMaxLevel()) return ShowButton(LevelMax, "");
    ShowButton(diamonds < skill->nextLevelCost ? DiamondLimit : UpgradeAble, Price(skill->nextLevelCost));
}

void DiamondSkillCell::RefreshUnlockButton(int diamonds) {
    const int cost = skill->cfgUnlockCost;
    switch (skill->acquireType) {
        case AcquireType::Diamond: return ShowButton(skill->UnlockAble(diamonds) ? UnlockAble : Locked, Price(cost));
        // The button stays usable before the goal is reached, because a press then leads to the
        // next video. UnlockAble is asked with 0 diamonds, as none are spent this way. With a cost
        // of 3 and 1 video counted, the title gets 1 and 3; once the skill can be unlocked it gets
        // 3 and 3, whatever the progress field says.
        case AcquireType::Video:
            if (skill->UnlockAble(0)) GetController("tip")->SetPage("ready");
            return ShowButton(UnlockAble,
                              BLocalization::Local("03_main_DiamondSkillCell_adCount",
                                                   skill->UnlockAble(0) ? cost : skill->unlockProgress, cost));
        // Here and for sign-in days the button is usable regardless of progress, since it only
        // leads to the window where the skill is earned.
        case AcquireType::VipRight:
            return ShowButton(UnlockAble, BLocalization::Local("03_main_DiamondSkillCell_shopReward"));
        case AcquireType::LoginDay:
            return ShowButton(UnlockAble, BLocalization::Local("03_main_DiamondSkillCell_signInCount",
                                                               Calculation::I().SignIn.signInDays, cost));
        default: return ShowButton(Locked, "");
    }
}

// The state is stored as a page index, so the order of BtnState must match the pages of btn_state.
// OnClickBtn reads the same number back.
void DiamondSkillCell::ShowButton(BtnState state, const std::string& title) {
    GetController("btn_state")->SetIndex(state);
    Child<gui::Button>("btn_use")->SetTitle(title);
    const auto info = skill->IsUnlocked() ? "Upgrade" : "03_main_hero_unlock";
    Child<gui::Text>("txt_info")->SetText(state == LevelMax ? "" : BLocalization::Local(info));
}

// Locked, DiamondLimit and LevelMax fall through both tests, so a press does nothing.
void DiamondSkillCell::OnClickBtn() {
    const int state = GetController("btn_state")->Index();
    if (state == UpgradeAble) ActionUtil::DiamondSkillUpgrade(skill->diamondSkillId);
    if (state == UnlockAble) Unlock();
}

// The order of the branches matters. A video skill that has reached its goal goes to the unlock
// request; one that has not shows the time left while the cooldown runs, and starts a video after
// that.
void DiamondSkillCell::Unlock() {
    if (skill->acquireType == AcquireType::VipRight) {
        hud::JumpToShop(ShopGoodsType::Diamond, skill->diamondSkillId, VipRightType::UnlockSkill);
    } else if (skill->acquireType == AcquireType::LoginDay) {
        UIManager::I().ShowUI(UIId::SignInPop);
    } else if (skill->acquireType == AcquireType::Diamond || skill->UnlockAble(0)) {
        ActionUtil::DiamondSkillUnlock(skill->diamondSkillId);
    } else if (const double wait = UICommonFunc::GetAdCdTimeLeft(skill->lastWatchTime, GameConfig::I().IceWatchAdCd);
               wait > 0) {
        UIManager::I().ShowTip(BLocalization::Local("TimeLeft", NumberFormatter::ConvertTimeToString(wait)));
    } else {
        // Every watched video counts towards the skill by itself.
        UIManager::I().ShowVideo([](bool) {}, "DiamondSkill");
    }
}

void DiamondSkillCell::OnClickIcon() {
    UIManager::I().ShowUI(UIId::DiamondSkillInfoPop, skill->diamondSkillId);
    // Opening the details counts as seeing the skill, so it is reported just as when the cell is
    // hidden.
    OnHide();
}

void DiamondSkillCell::OnHide() {
    // The page serves as the memory of what is still to be reported. It is "none" afterwards, so a
    // second call sends nothing unless a refresh has set "new" again.
    if (GetController("tip")->Page() == "new") ActionUtil::LookDiamondSkill(skill->diamondSkillId);
    GetController("tip")->SetPage("none");
}

void DiamondSkillCell::PlayUnlockAni() { Child<gui::Button>("icon_item")->GetTransition("t1")->Play(); }

void DiamondSkillCell::PlayUpgradeAni() {
    GetTransition("t0")->Play();
    Child<gui::Button>("icon_item")->GetTransition("t0")->Play();
}
