/*
 * Fills the party's damage figures, the mana bar and the skill buttons from Calculation, and hands
 * taps on the panel to the battle. OnShown draws everything once and then subscribes to game
 * events, whose handlers refresh the part that changed, while a revive rebuilds the whole panel.
 * The current DPS has no event here, so Update polls it on a timer. RefreshAll collects the skill
 * buttons in _skillItems, and the mana, skill and fairy handlers walk that list, so it has to be
 * filled first.
 */
#include "ui/main/hud/HeroPropertyUI.h"

#include "app/Screen.h"
#include "app/widgets/ClickSpineNode.h"
#include "battle/director/DPSCtr.h"
#include "battle/director/GameMgr.h"
#include "config/GameConfig.h"
#include "config/UserDefault.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/main/hud/SkillBar.h"

namespace {

// Sparks of mana, by where they come from.
constexpr int sparksOfTap = 1, sparksOfMonster = 3, sparksOfFairy = 5;

// Before anyone is hired, the first who could be.
int StrongestCompanion() {
    const CalcHero* best = nullptr;
    // Locked heroes are passed over, and the strict comparison keeps the earlier of two equals:
    // with DPS of 40, 90 and 90 the second hero wins.
    for (const CalcHero& hero : Calculation::I().Heros.Heros) {
        if (hero.IsUnlocked() && (!best || hero.Dps() > best->Dps())) best = &hero;
    }
    return best ? best->intId : UserDefault::I().PlayerHeroId + 1;
}

BigNumber ValueOf(AtkInfoType type) {
    switch (type) {
        case AtkInfoType::MajorDamage: return Calculation::I().CurrentPlayerDamage();
        case AtkInfoType::ReviveReward: return Calculation::I().CurrentReviveReward();
        case AtkInfoType::HerosDamage: return Calculation::I().CurrentHeroTotalDps();
        // CurDPS ends up here. It is read from the battle's DPSCtr, while the other three come
        // from the Calculation model.
        default: return GameMgr::I().DPSCtr.DPS();
    }
}

}  // namespace

void AtkInfoItem::RefreshText() { SetTitle(hud::Short(ValueOf(AtkType))); }

void HeroInfoPanel::OnConstruct() { Child("btnTouch")->OnClick(this, &HeroInfoPanel::OnTouchBtn); }

void HeroInfoPanel::OnTouchBtn() {
    gui::Transition *shake = GetTransition("t0"), *flip = GetTransition("t1");
    // Taps during either animation are dropped before the count moves, so they don't bring the
    // flip any closer.
    if (shake->Playing() || flip->Playing()) return;
    // With a BoardClickCount of 3 the count runs 1, 2, 3, 0: three taps shake the board and the
    // fourth flips it.
    CurCount = (CurCount + 1) % (GameConfig::I().BoardClickCount + 1);
    (CurCount == 0 ? flip : shake)->Play();
}

void HeroPropertyUI::OnConstruct() {
    mpBar = Child<SkilEnergyProgress>("n5");
    // MajorDamage is left out because an AtkInfoItem starts with that type.
    for (const auto type : {AtkInfoType::ReviveReward, AtkInfoType::HerosDamage, AtkInfoType::CurDPS})
        Line(type).AtkType = type;
    OnClick(this, &HeroPropertyUI::OnClickPanel);
}

void HeroPropertyUI::OnShown() {
    RefreshAll();
    Listen(GameEvent::GameRevive, &HeroPropertyUI::RefreshAll);
    for (const auto event :
         {GameEvent::UpdateHeroProperty, GameEvent::UpdateHeroTotalDps, GameEvent::UpdateCurrentReviveReward}) {
        Listen(event, &HeroPropertyUI::RefreshText);
    }
    for (const auto event :
         {UserEvent::FriendUnlock, UserEvent::FriendEvolve, UserEvent::FriendReborn, UserEvent::FriendUpgrade}) {
        Listen(event, &HeroPropertyUI::OnRefreshHeroHead);
    }

    Listen(GameEvent::UpdateMp, &HeroPropertyUI::UpdateMp);
    Listen(GameEvent::UpdateSkill, &HeroPropertyUI::UpdateSkill);
    Listen(GameEvent::ShowFairyRewardEffect, &HeroPropertyUI::OnShowFairyRewardEffect);
    Listen(GameEvent::TapSuckMp, &HeroPropertyUI::OnTapSuckMp);
    Listen(GameEvent::SpecialMonsterKilled, &HeroPropertyUI::OnSpecialMonsterKilled);
}

void HeroPropertyUI::OnHide() {
    StopListening();
    // Stopped flashes stay in the pool, and OnClickPanel picks them up again after the next show.
    for (ClickSpineNode* flash : tapFlashes) flash->Stop();
}

void HeroPropertyUI::Update(float dt) {
    for (GameSkillItem* item : _skillItems) item->Update();

    dpsTimer -= dt;
    // The timer starts at 0, so the first frame that takes any time refreshes the line at once.
    // After that it waits CheckDPSTime between refreshes.
    if (dpsTimer >= 0) return;
    dpsTimer = MapConfig::CheckDPSTime;
    Line(AtkInfoType::CurDPS).RefreshText();
}

void HeroPropertyUI::OnLanguageChange() { mpBar->OnLanguageChange(); }

AtkInfoItem& HeroPropertyUI::Line(AtkInfoType type) const {
    // The enum's value is the child's index in "n3", so the order of AtkInfoType must match the
    // package.
    return *Child<gui::Component>("n3")->ChildAt<AtkInfoItem>(static_cast<int>(type));
}

void HeroPropertyUI::RefreshAll() {
    const auto& skills = Calculation::I().Skills.GetSkillList();
    // Fill's callback appends to this list, so without the clear a revive would leave the earlier
    // entries in it.
    _skillItems.clear();
    Child<gui::List>("n4")->Fill<GameSkillItem>(
        skills.size(), [&](int i) { return skills[i]->skillId; },
        [&](GameSkillItem& item, int index) {
            item.OnShow(*skills[index]);
            _skillItems.push_back(&item);
        });
    mpBar->OnShown();
    RefreshText();
    OnRefreshHeroHead();
}

void HeroPropertyUI::RefreshText() {
    for (const auto type : {AtkInfoType::MajorDamage, AtkInfoType::ReviveReward, AtkInfoType::HerosDamage})
        Line(type).RefreshText();
}

void HeroPropertyUI::OnRefreshHeroHead() {
    // If the table has no row for that id, the line keeps the icon it had.
    if (const auto* hero = DataCache::GetById<TableHero>(StrongestCompanion())) {
        Line(AtkInfoType::HerosDamage).SetIcon(hero->MVPHead);
    }
}

void HeroPropertyUI::OnClickPanel(gui::Event& tap) {
    // A flash that has finished is reused, and a new one is made only when all are still playing.
    // The pool so grows to the largest number of taps ever flashing together.
    const auto idle = std::ranges::find(tapFlashes, false, &ClickSpineNode::IsPlaying);
    ClickSpineNode* flash =
        idle != tapFlashes.end() ? *idle : tapFlashes.emplace_back(AddChild(gui::Make<ClickSpineNode>()));
    flash->Play(RootToLocal(tap.position));
    GameMgr::I().ClickScene(false);
}

void HeroPropertyUI::UpdateMp(const GameMpInfo& mpInfo) {
    mpBar->OnMpChange(mpInfo);
    for (GameSkillItem* item : _skillItems) item->CheckSkillMp();
}

void HeroPropertyUI::UpdateSkill(const std::vector<int>& skillIds) {
    for (GameSkillItem* item : _skillItems) {
        // An empty list of ids means that every skill is to be refreshed.
        if (skillIds.empty() || std::ranges::count(skillIds, item->Skill().skillId) > 0) item->UpdateSkillInfo();
    }
}

void HeroPropertyUI::OnTapSuckMp(const TapSuckMpParam& tap) { mpBar->AddMPEffect(tap.position, sparksOfTap); }

void HeroPropertyUI::OnSpecialMonsterKilled(const MonsterKilledParam& kill) {
    if (kill.monsterType == MonsterType::MpMonster) mpBar->AddMPEffect(kill.position, sparksOfMonster);
}

void HeroPropertyUI::OnShowFairyRewardEffect(const FairyEffectParam& gift) {
    const FairyRewardInfo& reward = gift.rewardInfo;
    if (reward.type == FairyType::Mp) mpBar->AddUIMPEffect(gift.position, sparksOfFairy);

    for (GameSkillItem* item : _skillItems) {
        const CalcActiveSkill& skill = item->Skill();
        // AllSkill reaches just the unlocked buffs, while Skill picks its one button by id,
        // whatever that skill's state.
        if ((reward.type == FairyType::AllSkill && skill.IsUnlocked() && skill.IsBuff()) ||
            (reward.type == FairyType::Skill && skill.skillId == reward.intValue)) {
            item->ShowFairyEffect(gift.position, this);
        }
    }
}
