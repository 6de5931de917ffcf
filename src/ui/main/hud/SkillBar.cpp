/*
 * Runs the skill buttons and the mana bar. A button turns the model's skill state into a page of
 * its "state" controller, and that page then decides what a tap does and whether a change of mana
 * matters. OnShow must come first, since it sets the skill that the other methods read. The mana
 * bar keeps the last values it was given in shown, so that its texts can be rebuilt when the
 * language changes.
 */
#include "ui/main/hud/SkillBar.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/HeroEntity.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/characters/CalcMp.h"
#include "model/features/skills/CalcActiveSkill.h"
#include "tables/Tables.h"
#include "ui/main/overlay/GameBattleHud.h"

void GameSkillItem::OnConstruct() {
    stateCtr = GetController("state");
    progress = Child<gui::ProgressBar>("n3");
    TimerCtr = TimerNodeController(Child<gui::Text>("txt_timer"), TimerNodeEndType::Hide);
    OnClick(this, &GameSkillItem::OnClickItem);
}

void GameSkillItem::OnShow(const CalcActiveSkill& shown) {
    // Only the pointer is kept, so the skill must outlive its use by this button.
    skill = &shown;
    SetIcon(skill->cfg->Icon);
    GetController("color")->SetPage(std::to_string(skill->skillId));
    UpdateSkillInfo();
}

void GameSkillItem::UpdateSkillInfo() {
    // Reset before the state is looked at, because only a running or cooling skill sets a new end
    // time below.
    TimerCtr.ResetTimer();
    if (skill->state == SkillState::NONE) return stateCtr->SetIndex(Locked);

    if (skill->state == SkillState::READY) {
        stateCtr->SetIndex(ReadyPage());
    } else {
        stateCtr->SetIndex(skill->state == SkillState::USING ? Using : CoolingDown);
        TimerCtr.SetEndTime(skill->stateStartTime.AddSeconds(skill->stateNeedTime));
    }
    Child<gui::Text>("txt_energy")->SetText(Format("{0:0.#}", skill->mpCost));
    // A buff's visual effect goes as soon as its skill is in use no longer. A locked skill has
    // already returned above.
    if (skill->IsBuff() && skill->state != SkillState::USING) HideBuffEffect();
}

void GameSkillItem::HideBuffEffect() const {
    // HeroDamage is shown on the companions, so HeroCtr hides it; the other effects sit on the
    // main hero, who may be absent.
    if (skill->skillType == ActiveSkillType::HeroDamage) {
        GameMgr::I().HeroCtr.HideParnterBuff(skill->skillType);
    } else if (HeroEntity* hero = HeroEntity::MainHero()) {
        hero->HideEffect(skill->skillType);
    }
}

void GameSkillItem::CheckSkillMp() {
    // Mana only switches a button between Ready and ShortOfMana. Without this check a change of
    // mana would knock a running or cooling skill off its page.
    if (NeedUpdateMP()) stateCtr->SetIndex(ReadyPage());
}

bool GameSkillItem::NeedUpdateMP() const { return stateCtr->Index() == Ready || stateCtr->Index() == ShortOfMana; }

GameSkillItem::Page GameSkillItem::ReadyPage() const {
    // Mana equal to the cost is enough: 50 pays for a skill of 50.
    return skill->mpCost <= Calculation::I().Mp.mp ? Ready : ShortOfMana;
}

void GameSkillItem::ShowFairyEffect(gui::Vec2 from, gui::Component* skillParent) const {
    GameMgr::I().EffectCtr.AddSkillIconTrailEffect(skill->skillId, skillParent->RootToLocal(from),
                                                   CenterIn(skillParent), skillParent);
}

void GameSkillItem::Update() {
    if (TimerCtr.IsOver()) return;
    TimerCtr.Update();
    // The bar shows the share of time left: 30 of 120 seconds gives 25. The check keeps a zero
    // duration out of the division.
    if (skill->stateNeedTime > 0) progress->SetValue(TimerCtr.LeftTime() / skill->stateNeedTime * 100);
}

void GameSkillItem::OnClickItem() {
    if (stateCtr->Index() == Locked) {
        return UIManager::I().ShowTip(
            BLocalization::Local("Main_SkillLearnedAt", skill->cfg->Name(), skill->cfg->RequriedLevel));
    }
    // A tap on a skill in use does nothing: it neither alerts here nor casts below.
    if (stateCtr->Index() == CoolingDown || stateCtr->Index() == ShortOfMana) GetTransition("alert")->Play();

    const HeroEntity* hero = HeroEntity::MainHero();
    if (stateCtr->Index() == Ready && hero && hero->SkillCtr.CanUseSkill(*skill->cfg)) {
        ActionUtil::UseSkill(skill->skillId);
    }
}

void SkilEnergyProgress::OnShown() {
    const CalcMp& mana = Calculation::I().Mp;
    DisplayInfo({static_cast<int>(mana.mp), static_cast<int>(mana.mpMax), mana.mpRecover});
    SetValue(Percent());
}

void SkilEnergyProgress::OnMpChange(const GameMpInfo& mpInfo) {
    // Taken before DisplayInfo overwrites shown. Going from 50/100 to 60/120 leaves the share at
    // 50, so the texts change but no tween starts.
    const double before = Percent();
    DisplayInfo(mpInfo);
    if (Percent() != before) TweenValue(Percent(), 1);
}

// A maximum of zero counts as a full bar, which avoids dividing by it.
double SkilEnergyProgress::Percent() const { return shown.MaxMp > 0 ? shown.Mp * 100.0 / shown.MaxMp : 100; }

void SkilEnergyProgress::DisplayInfo(const GameMpInfo& mpInfo) {
    shown = mpInfo;
    Child<gui::Text>("n2")->SetText(::Format("{0}/{1}", shown.Mp, shown.MaxMp));
    OnLanguageChange();
}

void SkilEnergyProgress::OnLanguageChange() {
    Child<gui::Text>("n3")->SetText(
        BLocalization::Local(Lang_MpRecover, NumberFormatter::MinifyFormat(shown.RecoverMp * 60)));
}

void SkilEnergyProgress::AddUIMPEffect(gui::Vec2 from, int count) {
    // Both ends are given in the parent's coordinates, because the sparks are added to the parent
    // and not to the bar.
    GameMgr::I().EffectCtr.AddMPEffect(Parent()->RootToLocal(from), Child("node")->PositionIn(Parent()), Parent(),
                                       count);
}

void SkilEnergyProgress::AddMPEffect(gui::Vec2 mapPoint, int count) {
    constexpr gui::Vec2 chestHeight{0, 0.4f};
    // The point goes from the map to the overlay and on to the screen, which is what AddUIMPEffect
    // expects.
    AddUIMPEffect(GameBattleHud::Overlay().LocalToRoot(MapUtil::MapToOverlay(mapPoint + chestHeight)), count);
}
