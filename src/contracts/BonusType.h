/*
 * Gives each adjustable number one identity and settles how several sources of it combine. A total
 * built by type has to start from 1 where IsMultiBonus answers true and from 0 elsewhere, or the
 * first source is lost or skewed. The enumerators run without gaps from None at 0, so a type's
 * value can serve as an index below BonusTypeCount.
 */
#pragma once

#include "engine/base/NamedEnum.h"

// Every number that artifacts, heroes, equipment, pets, talents and the rest can change. Tables name them by these
// names.
NAMED_ENUM(BonusType, None, DamageAll, CritChance, CritDamage, HeroDamage, HeroDps, WarriorDamage, ArcherDamage,
           MagicianDamage, HeroCritChance, HeroCritDamage, ThisHeroDamage, TapDamage, PlayerCritChance,
           PlayerCritDamage, TapDamageFromDPS, SkillTime, SkillAuraBladeDamage, SkillWindCutterDamage,
           SkillGoldHandEffect, SkillGoldHandTime, SkillTapDamageEffect, SkillTapDamageTime, SkillHeroDamageEffect,
           SkillHeroDamageTime, SkillCritChanceEffect, SkillCritChanceTime, HPMinion, HPBoss, BossTime, DamageMinion,
           DamageBoss, GoldAll, GoldBoxReward, GoldBoxChance, MultiGoldBoxChance, FairyMulti, FairyChance, FairyTime,
           Gold10xChance, GoldBoss, GoldMinion, GoldOffLine, EliteGold, EliteChance, AllUpgradeCost, HeroUpgradeCost,
           ArtifactDamage, ReviveReward, DamageFromReviveNum, SkipStageChance, SkipStageNum, MoveSpeed, AttackSpeed,
           HeroSkillEffect, FloorReduce, ReviveFloorPercent, ReviveFloor, ReviveFloorUnion, OfflineFloorMax,
           OfflineFloorMaxPercent, OfflineFloorSpeed, OfflineFloorSpeedPercent, AutoTapCount, MpCost, MpCostValue,
           MpRecover, MpRecoverPercent, MpMax, MpSuck, MpReturn, MpMonsterChance, MpMonsterValue, AutoLevelUp,
           SpecialSkill, TimeSpeedUp, PlayerAutoAttack, EquipBag, EquipDropChance4, EquipDropChance3, EquipDropChance2,
           EquipMainProp1, EquipMainProp2, EquipMainProp3, EquipMainProp4, PetEnergy, PetDamage, PetSubSkill,
           MultiStarRainCount, MultiIceWallChance, FavorDPSMulti, ItemTime, ItemDamage);

// Taken from the last enumerator, and None is counted too. A type appended after ItemDamage must
// be named here instead, or its value falls outside the count.
inline constexpr int BonusTypeCount = static_cast<int>(BonusType::ItemDamage) + 1;

// True when the sources of a bonus are factors to multiply; the sources of every other bonus are summed.
constexpr bool IsMultiBonus(BonusType type) {
    using enum BonusType;
    // Sources of 1.5 and 2 make 3 for DamageAll, while 0.1 and 0.2 make 0.3 for CritChance.
    switch (type) {
        case DamageAll:
        case CritDamage:
        case HeroDamage:
        case WarriorDamage:
        case ArcherDamage:
        case MagicianDamage:
        case HeroCritDamage:
        case ThisHeroDamage:
        case TapDamage:
        case PlayerCritDamage:
        case SkillAuraBladeDamage:
        case SkillWindCutterDamage:
        // SkillCritChanceEffect is left out of these effects, so its sources add up, as do those
        // of the skill times.
        case SkillGoldHandEffect:
        case SkillTapDamageEffect:
        case SkillHeroDamageEffect:
        case DamageMinion:
        case DamageBoss:
        case GoldAll:
        case GoldBoxReward:
        case FairyMulti:
        case GoldBoss:
        case GoldMinion:
        case GoldOffLine:
        case ArtifactDamage:
        case ReviveReward:
        case DamageFromReviveNum:
        case EquipMainProp1:
        case EquipMainProp2:
        case EquipMainProp3:
        case EquipMainProp4:
        case PetDamage:
        case FavorDPSMulti:
        case ItemDamage: return true;
        // A new type is summed until it gets a case above. Names mislead here: MultiGoldBoxChance
        // and HeroDps land in this branch.
        default: return false;
    }
}
