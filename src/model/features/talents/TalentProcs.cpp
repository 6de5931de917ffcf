/*
 * Decides which skill talents go off on a hit and announces each as a GameEvent::DiamondSkill.
 * RandSpecialSkill lets every eligible node roll by itself, so one hit can set off several; a
 * winner takes its range and value from its level, gains what CheckFollowBonus adds, and goes to
 * DispatchDiamondSkill. UpdatePerFrame advances the time since the last proc, on which the minimum
 * wait between procs depends, so it has to run every frame.
 */
#include <cmath>

#include "config/CalcUtil.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/stage/CalcStage.h"

void CalcTalentAll::UpdatePerFrame() {
    const float dt = engine::Time::I().Delta();
    for (auto* talent : Talents) talent->lastActiveTimeDelta += dt;
}

void CalcTalentAll::RandSpecialSkill(int monId, MonsterType monType, engine::Vec3 monPos, bool isPlayer) {
    const auto& fairy = Calculation::I().Fairy;
    // Star rain answers only the player's hits, the ice wall only everyone else's.
    const auto barred = isPlayer ? DiamondSkillType::IceWall : DiamondSkillType::StarRain;
    for (auto* talent : Talents) {
        if (!talent->IsSkill() || talent->skillType == barred) continue;
        const auto* loan = fairy.GetFairySkillInfo(talent->talentId);
        // A skill lent by a fairy can fire even while its own node is still locked.
        if (!loan && !talent->IsUnlock()) continue;

        // The better of the two levels counts, not their sum: an own level of 3 with a loan of 5
        // plays at 5, with a loan of 2 at 3.
        const int level = std::max(talent->currentLevel, loan ? loan->level : 0);
        if (!talent->CheckChance(talent->GetSkillChanceAtLevel(level), monType)) continue;
        // The follow-up is asked only after the proc has succeeded, because for the ice wall it
        // makes a roll of its own.
        const double range = talent->GetSkillRangeAtLevel(level) + CheckFollowBonus(talent->skillType);
        DispatchDiamondSkill(talent->skillType, range, talent->GetSkillDamageAtLevel(level), monId, monPos);
    }
}

double CalcTalentAll::CheckFollowBonus(DiamondSkillType skillType) {
    if (skillType == DiamondSkillType::StarRain) {
        const auto* moreStars = GetPassivTalent(BonusType::MultiStarRainCount);
        return moreStars ? moreStars->skillDamage.ToDouble() : 0;
    }
    auto* moreWalls = skillType == DiamondSkillType::IceWall ? GetPassivTalent(BonusType::MultiIceWallChance) : nullptr;
    if (!moreWalls) return 0;
    // A chance of 2.3 is two walls for certain and a third three times in ten.
    const double chance = moreWalls->skillDamage.ToDouble();
    // Rounding up and taking one off leaves a whole number its last wall to roll for: 2.0 becomes
    // one certain wall and a roll at 1.0. The floor keeps a chance of 0 from giving -1.
    const double certain = std::max(0.0, std::ceil(chance) - 1);
    return certain + (moreWalls->CheckChance(chance - certain) ? 1 : 0);
}

void CalcTalentAll::DispatchDiamondSkill(DiamondSkillType skillType, double skillRange, double skillDamage, int monId,
                                         engine::Vec3 monPos) {
    auto& stage = Calculation::I().Stage;
    DiamondSkillParam proc{.skillType = skillType,
                           .floorId = stage.currentFloorFlag,
                           .monsterIdentity = monId,
                           .monPos = monPos,
                           .range = Math::RoundToInt(skillRange)};
    // The same number means something different for each skill: a share of damage, a percentage of
    // health, or the argument for pausing the boss. The pause takes effect here, before the event
    // goes out.
    switch (skillType) {
        case DiamondSkillType::StarRain:
        case DiamondSkillType::IceWall:
        case DiamondSkillType::Bomb: proc.damage = CalcSkillDamage(skillDamage, skillType); break;
        case DiamondSkillType::Envenom: proc.hpPercent = skillDamage; break;
        case DiamondSkillType::Palsy: stage.PauseBoss(skillDamage); break;
        case DiamondSkillType::None: break;
    }
    BEventMgr::I().dispatchEvent(GameEvent::DiamondSkill, proc);
}

BigNumber CalcTalentAll::CalcSkillDamage(double skillValue, DiamondSkillType skillType) {
    const auto& calc = Calculation::I();
    BigNumber base;
    // Star rain builds on the player's damage, the ice wall on the heroes' and the bomb on both.
    // With 100 from the player and 50 from the heroes the bases are 100, 50 and 150.
    if (skillType != DiamondSkillType::IceWall) base += calc.CurrentPlayerDamage();
    if (skillType != DiamondSkillType::StarRain) base += calc.CurrentHeroTotalDps();
    // The share applies whether or not an active skill is raising that damage.
    return BigNumber::Max((base * CalcUtil::I().ActiveSkillToDiamondSkill * skillValue).Round(), 1);
}

bool CalcTalentAll::StartRainCanCrit() const {
    const auto* talent = GetTalent(CalcUtil::I().StartRainCritID);
    return talent && talent->IsUnlock();
}
