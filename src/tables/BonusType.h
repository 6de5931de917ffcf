/*
 * Declares the stats as a named enum and gives their count, so a stat can be held as a number or
 * matched by its name. Table columns such as the bonus type of a suit or an artifact spell the
 * stat out as text, which ties the data to the spelling of a member as well as to its place.
 */
#pragma once

#include "engine/base/NamedEnum.h"

// Every stat that something in the game can modify. The numbers are stored in saves and tables: only append.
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

// Follows the last member, so a stat appended after ItemDamage must take its place here, or the
// count falls one short. None holds number 0, hence the added one.
inline constexpr int BonusTypeCount = static_cast<int>(BonusType::ItemDamage) + 1;
