/*
 * Maps active skills to the bonus types they feed and prices a tap under the gold-hand skill.
 */
#include "model/characters/ActiveSkillLogic.h"

#include "model/Calculation.h"
#include "model/features/skills/CalcActiveSkillAll.h"

BonusType ActiveSkillLogic::GetPassiveTypeFromSkillType(ActiveSkillType type) {
    switch (type) {
        case ActiveSkillType::TapDamage: return BonusType::TapDamage;
        case ActiveSkillType::HeroDamage: return BonusType::HeroDamage;
        case ActiveSkillType::CritChance: return BonusType::PlayerCritChance;
        default: return BonusType::None;
    }
}

BigNumber ActiveSkillLogic::GetTapGold() {
    const Calculation& calc = Calculation::I();
    const CalcActiveSkill* goldHand = calc.Skills.GoldHandSkill;
    // The payout follows the current stage's base gold and is rounded after multiplying; without a
    // gold-hand skill the default BigNumber is returned.
    return goldHand ? (calc.CurrentStageBaseGold() * goldHand->skillValue).Round() : BigNumber();
}
