/*
 * Fills the player's page: a level-up row, a revive button and a list of active skills. HeroNode
 * reads the model and the current gold and hands them down to the cells, which redraw their labels
 * and buttons. Presses go to ActionUtil or open a window, and the page changes again when HeroNode
 * is told of the result. Changes of gold redraw the offers alone, while RefreshList redraws the
 * whole page.
 */
#include "ui/character/role/HeroNode.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/Portraits.h"
#include "app/widgets/GuideArrowManager.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/account/CalcBase.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterText.h"
#include "ui/character/info/InfoParams.h"
#include "ui/character/revive/HeroRebornPopParam.h"

void HeroCell::OnConstruct() {
    BtnUpgrade = Child<BtnLevel>("btn_upgrade");
    BtnUpgrade->OnClick(this, &HeroCell::Upgrade);
    // A held press runs the same Upgrade as a click.
    BtnUpgrade->OnLongPress(this, &HeroCell::Upgrade, BtnLevel::Repeat);
    Child("portrait")->OnClick(this, [] { UIManager::I().ShowUI(UIId::HeroInfoPop); });
}

void HeroCell::RefreshHeroInfo(const BigNumber& gold) {
    const CalcPlayer& player = Calculation::I().Player;
    const int step = Calculation::I().CurHeroAddLevel();
    // A step of zero or less stands for as many levels as the gold pays for. The count is kept for
    // Upgrade, so that a press buys what the button last offered.
    curAddLevel = step > 0 ? step : player.GetNumLevelsToUnlockByGivenGoldAmount(gold);

    const int level = player.currentLevel;
    const BigNumber cost = player.GetUpgradeCostByMultiLevels(curAddLevel);
    const BigNumber gain = player.GetDamageDiffBetweenLevel(level, level + curAddLevel);
    BtnUpgrade->Offer(BtnLevel::State::Upgrade, BLocalization::Local("03_main_friend_upgrade", curAddLevel), cost,
                      gold >= cost, BLocalization::Local("03_main_hero_tapGain", WholeFigure(gain)));
    Child<gui::Text>("txt_level")->SetText(BLocalization::Local("Level", level));
    Child<gui::Text>("txt_atk")->SetText(BLocalization::Local("03_main_hero_tapDamage", WholeFigure(player.Damage())));
}

void HeroCell::ChangeHeadPortrait() {
    Child<gui::Label>("portrait")->SetIcon(OwnPortraitIcon());
    // Without a table row for the player's id, the name stays as it is.
    if (const auto* hero = DataCache::GetById<TableHero>(Calculation::I().Player.intId))
        Child<gui::Text>("txt_name")->SetKey(hero->Name.key);
}

void HeroCell::SetTipsState() {
    const Calculation& model = Calculation::I();
    // Tips alone are not enough: the mark stays off until the PlayerHead function is open.
    GetController("tips")->SetIndex(model.BaseInfo.GetTipsCount() > 0 && model.CheckFuncOpen(FuncType::PlayerHead));
}

void HeroCell::Upgrade() {
    // Checked here because clicks and held presses both arrive without a test of their own.
    if (!BtnUpgrade->Locked()) ActionUtil::DoHeroUpgrade(Calculation::I().Player.intId, curAddLevel, false);
}

void ReviveCell::OnConstruct() {
    BtnRevive = Child<gui::Button>("btn_revive");
    // The tutorial's step counts the revive itself: counting this press would end it before its pointers have led
    // through the rebirth windows.
    BtnRevive->OnClick(this, [] { UIManager::I().ShowUI(UIId::HeroRebornPop, HeroRebornPopParam::Current()); });
}

void ReviveCell::UpdateReviveInfo() {
    const Calculation& model = Calculation::I();
    const int limit = model.CurrentReviveLimit();
    // Reaching the limit is enough: with a limit of 50, stage 50 allows the revive and stage 49
    // shows the stage needed.
    const bool allowed = model.CurrentStage() >= limit;
    GetController("state")->SetIndex(allowed);
    BtnRevive->SetTitle(allowed ? BLocalization::Local("03_main_hero_revive")
                                : BLocalization::Local("03_main_hero_needStage", limit));
    // The reward is shown in both states.
    BtnRevive->Child<gui::Label>("reward")->SetTitle("+" + model.CurrentReviveReward().MinifyFormat());
}

void HeroSkillNode::OnConstruct() {
    button = Child<BtnLevel>("btn_upgrade");
    button->OnClick(this, &HeroSkillNode::OnClickBtn);
    Child("icon_skill")->OnClick(this, [this] {
        // Takes the id at the press, so the window follows the skill this row shows now.
        UIManager::I().ShowUI(UIId::SkillInfoPop, SkillInfoPopParam{curSkillId});
    });
}

void HeroSkillNode::UpdateSkillInfo(int skillId, const BigNumber& gold) {
    // Has to be set before RefreshBtnStatus, which finds the skill by this id.
    curSkillId = skillId;
    const CalcActiveSkill& skill = *Calculation::I().GetActiveSkillInfo(skillId);
    GetController("type")->SetIndex(skill.IsUnlocked());
    Child<gui::Label>("icon_skill")->SetIcon(skill.cfg->Icon);
    Child<gui::Text>("txt_name")->SetText(skill.cfg->Name());
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", skill.currentLevel));
    Child<gui::Text>("txt_desc")->SetText(UICommonFunc::FormatSkillDescribe(skill, *skill.cfg));
    Child<gui::Text>("txt_mp")->SetText(NumberFormatter::MinifyFormat(skill.mpCost));
    RefreshBtnStatus(gold);
}

// Redraws the button alone, so that a change of gold does not touch the icon or the texts. There
// are three cases: a skill still locked, one at its top level, and one that can rise by a level.
void HeroSkillNode::RefreshBtnStatus(const BigNumber& gold) {
    const CalcActiveSkill& skill = *Calculation::I().GetActiveSkillInfo(curSkillId);
    if (!skill.IsUnlocked()) {
        const bool reached = Calculation::I().Player.currentLevel >= skill.cfgRequireLv;
        // Rounded before it is compared, so that the price tested against the gold is the one
        // passed to the button.
        const BigNumber cost = BigNumber(skill.UnlockCost()).Round();
        // The level comes before the gold: at level 40 with 50 required, the note names 50 however
        // much gold there is. From level 50 on it names the price, and the gold alone decides
        // whether the button is able.
        button->Offer(BtnLevel::State::Hire, BLocalization::Local("03_main_hero_unlock"), cost, reached && gold >= cost,
                      BLocalization::Local(reached ? "03_main_hero_needGold" : "03_main_hero_needLevel",
                                           reached ? cost.MinifyFormat() : std::to_string(skill.cfgRequireLv)));
    } else if (skill.IsSkillMaxLv()) {
        button->ShowMax();
    } else {
        const BigNumber cost = skill.GetUpgradeCostByMultiLevels(1);
        button->Offer(BtnLevel::State::Upgrade, BLocalization::Local("03_main_friend_upgrade", 1), cost, gold >= cost,
                      BLocalization::Local("03_main_hero_needGold", WholeFigure(cost)));
    }
}

void HeroSkillNode::OnClickBtn() {
    // The choice rests on the state that RefreshBtnStatus last gave the button. A skill at its top
    // level does not come into it, since ShowMax turns the touch off.
    if (button->CurState() == BtnLevel::State::Hire)
        ActionUtil::DoSkillUnlock(curSkillId, Calculation::I().Player.intId);
    else
        ActionUtil::DoSkillUpgrade(curSkillId, 1);
}

void HeroNode::OnConstruct() {
    list = Child<gui::ScrollPane>("list");
    heroCell = Child<HeroCell>("hero");
    reviveCell = Child<ReviveCell>("revive");
    activeSkills = Child<gui::List>("skills");
}

void HeroNode::SetDefaultList() {
    RefreshList();
    list->ScrollToStart();
}

void HeroNode::RefreshList() {
    const Calculation& model = Calculation::I();
    // Read once, so that the hero's offer and the skills' offers are measured against the same
    // gold.
    const BigNumber gold = model.CurrentCacheGold();
    heroCell->RefreshHeroInfo(gold);
    // Zero levels moves the milestone bar without announcing a damage gain.
    heroCell->RefreshDPSBonus(model.Player, 0);
    heroCell->ChangeHeadPortrait();
    heroCell->SetTipsState();
    reviveCell->UpdateReviveInfo();
    RefreshFuncOpenStatus();

    const auto& skills = model.Skills.GetSkillList();
    // Rows follow the order of the model's skill list and are keyed by skill id.
    activeSkills->Fill<HeroSkillNode>(
        skills.size(), [&](int i) { return skills[i]->skillId; },
        [&](HeroSkillNode& row, int i) { row.UpdateSkillInfo(skills[i]->skillId, gold); });
}

void HeroNode::OnCashChange(const BigNumber& gold) {
    heroCell->RefreshHeroInfo(gold);
    for (int i = 0; i < activeSkills->ItemCount(); ++i) activeSkills->ItemAt<HeroSkillNode>(i)->RefreshBtnStatus(gold);
}

// The id goes unused, since this page has one hero. The offer is redrawn for the new level before
// the gain and the animation play.
void HeroNode::OnHeroUpgrade(int) {
    const Calculation& model = Calculation::I();
    OnCashChange(model.CurrentCacheGold());
    heroCell->RefreshDPSBonus(model.Player, model.CurHeroAddLevel());
    heroCell->PlayUpgradeAni();
}

// The tap damage and the gain on the button both come from RefreshHeroInfo, so the whole row is
// redrawn.
void HeroNode::OnDamageChange() { heroCell->RefreshHeroInfo(Calculation::I().CurrentCacheGold()); }

// An unlock and an upgrade differ here only in the transition that the skill's row plays.
void HeroNode::OnSkillUnlock(int, int skillId) { CelebrateSkill(skillId, "t1"); }

void HeroNode::OnSkillUpgrade(int skillId) { CelebrateSkill(skillId, "t0"); }

void HeroNode::CelebrateSkill(int skillId, std::string_view transition) {
    for (int i = 0; i < activeSkills->ItemCount(); ++i) {
        auto* row = activeSkills->ItemAt<HeroSkillNode>(i);
        if (row->SkillId() != skillId) continue;
        // The row is redrawn first, so that the transition plays over the new level and button. A
        // skill without a row changes nothing.
        row->UpdateSkillInfo(skillId, Calculation::I().CurrentCacheGold());
        row->GetTransition(transition)->Play();
    }
}

void HeroNode::OnFuncOpen(FuncType function) {
    if (function == FuncType::Revive) RefreshFuncOpenStatus();
}

// The visibility set here also decides in RefreshGuideArrow whether the revive arrow has a target.
void HeroNode::RefreshFuncOpenStatus() { reviveCell->SetVisible(Calculation::I().CheckFuncOpen(FuncType::Revive)); }

void HeroNode::RefreshGuideArrow() {
    const auto point = [this](GuideArrowType type, gui::Widget* target) {
        // The page returns to its top only for an arrow that is wanted and has a target, so other
        // refreshes leave the player's scrolling alone.
        if (target && Calculation::I().CheckGuideArrowAble(type)) list->ScrollToStart();
        // Called with a null target as well, which is how a hidden revive button reaches the
        // manager.
        GuideArrowManager::I().RefreshArrow(type, target, list);
    };
    point(GuideArrowType::Player_Upgrade, heroCell->BtnUpgrade);
    point(GuideArrowType::Player_Revive, reviveCell->Visible() ? reviveCell->BtnRevive : nullptr);
    // Needs the same visibility as the arrow, or the page would switch its guide layout on for a
    // button that is not there.
    GetController("guide")->SetIndex(reviveCell->Visible() &&
                                     Calculation::I().CheckGuideArrowAble(GuideArrowType::Player_Revive));
}

void HeroNode::HideGuideArrows() {
    GuideArrowManager::I().HideArrow(GuideArrowType::Player_Upgrade);
    GuideArrowManager::I().HideArrow(GuideArrowType::Player_Revive);
}
