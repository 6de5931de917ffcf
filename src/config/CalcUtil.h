#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"
#include "tables/FieldRule.h"

#include <string>
#include <vector>

// Every tuning constant of the formulas. Doubles written as float literals hold the widened value on purpose: the
// balance, and the numbers in saves, were computed with it.
struct CalcUtil : Constants<CalcUtil> {
    static constexpr std::string_view Section = "CalcUtil";

    // Artifacts
    double ArtifactCostBase = 1.35f;    // the next artifact never grows dearer more slowly than this
    double ArtifactCostOffset = 1.18f;  // its growth is offset + ratio * artifacts owned
    double ArtifactCostRatio = 0.00395f;
    std::vector<int> ConstArtifact = {80301, 80302, 80303};  // the first draws are fixed
    std::vector<::ConstRandomArtifact> ConstRandomArtifact;
    int ArtifactRecoverCost = 500;                                           // diamonds
    std::vector<float> ArtifactUpLevelRatio = {0.25f, 0.25f, 0.25f, 0.25f};  // unused

    // Stages, floors and monsters
    int ChestBoxMonster = 30001;
    int SkipStageMonster = 30000;
    int MpMonster = 30003;
    int FloorNumBase = 10;
    int FloorNumMax = 100;
    int FloorNumIncreaseInterval = 10;  // stages
    int FloorNumIncreaseValue = 5;
    int FloorNumMin = 3;
    double StageGoldBaseRatio = 17.8f;
    int StageGoldOffsetSlope = 51;  // the stage where ratio 1 gives way to ratio 2
    double StageGoldRatio1 = 1.55f;
    double StageGoldRatio2 = 1.18f;
    double StageGoldSlopeRatio = 0.00042f;
    double StageGoldSlopeRatioOffset = 0.02f;
    double GoldBoxRatioExtra = 3;                             // for bosses, despite the name
    int FloorMonsterNum = 5;                                  // doubles as the smallest payout
    double FloorIncreaseMax = 1.2f;                           // the last floor's hit points over the first's
    std::vector<float> BossHpGoldRatio = {2, 4, 6, 8, 10};    // cycles with the stage
    std::vector<int> MonsterHpSpread = {18, 19, 20, 21, 22};  // per cent of the floor's hit points
    int BossTimer = 30;                                       // seconds
    double MonsterHPMultiplier = 18.5;
    double MonsterHPBase1 = 1.57f;
    double MonsterHPBase2 = 1.17f;
    double MonsterHPLevelOff = 52;         // the stage where base 1 gives way to base 2
    double MonsterGoldMultiplier = 0.02f;  // unused

    // World chances and special floors
    double SkipStageChance = 0.001f;
    int SkipStageBase = 1;
    int SkipGoldStageOffSet = 1;
    double SkipGoldRatio = 10;
    double EliteChance = 0.001f;
    double EliteHp = 3;
    double EliteGold = 3;  // unused
    double ChestBoxChance = 0.01f;
    double GoldBoxMulti = 0;  // chance of a second chest, halved for each one after
    double ChestBoxGold = 1.5;
    double MpMonsterChance = 0.01f;
    double MpMonsterValue = 0.1f;  // share of the mana bar

    // Active skills
    int ActiveSkillMaxLv = 1000;
    int ActiveSkillCD = 5;  // seconds
    double ActiveSkillUpgradeBase = 1.075f;
    double ActiveSkillUpgradeMultiplier = 3;
    double ActiveSkillToDiamondSkill = 0.5;  // how much of the tap skill's boost talents enjoy

    // Player, mana and tapping
    int PlayerBaseMp = 100;
    double PlayerBaseMpRecover = 0.5;   // a second
    double PlayerMpSuckPercent = 0.05;  // 0 to 1
    double TapDamageBase = 1.05f;       // unused
    double PlayerUpgradeBase = 1.074f;
    int InitialPlayerCostOffset = 3;
    int TapCostSlowDownLevel = 25;

    // Heroes
    int HeroMaxReborn = 5;
    int HeroRebornLevel = 3000;        // the level cap after evolving
    int HeroEvolveLevel = 999;         // and before
    double EvolveCostMultiplier = 10;  // unused
    int HeroLoopNum = 25;              // a rebirth is worth this many ranks
    double HeroUpgradeBase = 1.075f;
    int HeroUnlockRatioBase = 1000;
    int HeroUnlockCostOffset = 3;
    double HeroInefficiencySlowDown = 15;  // unused
    double HeroInefficiency = 0.019f;      // damage lost per rank
    double LevelIneffiency = 0.904f;       // unused
    double DMGScaleDown = 0.1f;            // turns a price into base damage
    double HeroSkillCostOffsetLevel = 5;
    double HeroEvolveCostOffsetLevel = 25;
    double CriticalChanceBase = 0.01f;
    double CriticalDamageBase = 1.5;

    // Gold and fairy
    double Gold10xChance = 0.001f;
    int FairyRandInterval = 300;  // seconds
    int FairyHoldTime = 150;      // more seconds while fairies are still about
    int FairyNumMax = 7;
    double FairyChance = 0.01f;  // of a second fairy, halved for each one after
    double FairyVideoChanceBase = 0.5;
    double FairyVideoChanceIncrease = 0.1;
    int FairyDiamondTimes = 5;        // a day
    double FairyRandomMpLimit = 0.8;  // no mana gifts for a bar fuller than this

    // Offline income
    int OfflineIncomeTimeLimit = 96;  // hours
    double OfflineGoldCurStageRatio = 1;
    double OfflineGoldMaxStageRatio = 0.5;
    double OfflineGoldRatio = 0.001f;        // stage gold paid per second
    double OfflineStageSpeed = 100;          // stages an hour
    double OfflineStageSpeedPercent = 0.01;  // and this share of the record on top
    double OfflineStageMax = 0.5;            // share of the record where the walk stops

    // Revive
    int ReviveStageLimitBase = 20;
    double ReviveStageLimitPercent = 0.5;  // share of the record; the higher limit counts
    double RelicFromStageBaseline = 15;    // relics = ((stage - baseline) / divider) ^ power
    double RelicFromStageDivider = 15;
    double RelicFromStagePower = 1.7;
    double RelicFromHeroLevel = 0.001;
    int ReviveStageOffSet = 50;      // stages that a revive always loses
    double ReviveStageRatio = 0.2f;  // share of the rest that it keeps
    double ReviveGoldRatio = 10;
    int ReviveGoldStageOffSet = 5;
    double ReviveStageRatioFromUnion = 0.8f;  // a guild adds up to this
    int ReviveStageOffsetFromUnion = 10000;   // and half of it at this experience
    int DiamondReviveCoinOffSet = 5;
    int DiamondReviveCoinMinValue = 10;

    // Equipment
    int EquipBagMax = 100;
    std::vector<float> EquipLevelRange = {0.98f, 1.02f};  // random spread
    int EquipLevelReviveStage = 40;                       // drops are level 1 up to here
    int EquipLevelSepStage = 260;                         // then ratio 1 for this many stages, then ratio 2
    float EquipLevelRatio1 = 0.2f;                        // levels a stage
    float EquipLevelRatio2 = 0.05f;
    float EquipPropLevelRatio = 20;  // unused
    int EquipRandPropCost = 20;      // in scrap
    int EquipRandPropLockDiamond = 50;
    double EquipChance = 0.01f;
    int EquipDropLimitPerDay = 20;
    std::vector<float> EquipStage = {0.75f, 0.85f, 0.9f, 0.95f, 1.0f};  // where drops wait, as shares of the record

    // Suits
    float SuitSkillCommonCD = 1;  // seconds
    std::vector<SuitSkillExtraBuffStruct> SuitExtraBuffs = {
        {BonusType::DamageAll, 1.1}, {BonusType::AttackSpeed, 1.1}, {BonusType::GoldAll, 1.1}};
    int SuitPackDuration = 60;  // seconds
    int SuitPackPrice = 800;    // diamonds

    // Pets
    int PetEggMax = 3;
    int PetEggTime = 10800;  // seconds
    int FirstPetEggTime = 600;
    std::vector<int> ConstRandPetId = {140001, 140002};  // the first hatchlings are fixed
    int FirstPetEggNum = 2;
    int PetIdleLvInterval = 5;
    float PetIdleRatioInit = 0.01f;      // how much a pet on the bench still gives
    float PetIdleValueIncrease = 0.05f;  // more for every PetIdleLvInterval levels
    float PetUsingPropRatio1 = 1;
    float PetUsingPropRatio2 = 1.2f;  // from level 100
    int PetAttackCritRatio = 100;
    int PetAttackEnergy = 15;
    std::string PetAdditionColor = "[color=#23F4F8]";

    // Shop
    int ShopItemCount = 6;
    int ShopEquipLevelOffset = 5;
    int ShopItemFreshHour = 6;                             // restocks every so many hours from midnight
    std::vector<int> ShopFreshPrice = {25, 50, 100, 200};  // the last price repeats
    int ShopDailyVideoEggMax = 3;
    int ShopDailyVideoEggTimeInterval = 3600;  // seconds

    // World boss
    float AtkBossMaxDamage = 180000;  // in one fight
    int AtkBossLimit = 3;             // fights with each boss
    int HeroHurtFrame = 6;            // where the hurt animation freezes
    WorldActivityHeroStruct HeroStruct;
    WorldActivityBossStruct WorldBossStruct;

    // Talents and speed
    float TalentSpeedValue = 8;
    float AllSpeedUpMax = 20;
    float TalentBossTimeScale = 0.8f;  // slows the boss timer under the speed talent
    float TalentTimeUpUpgrade = 50;
    float TalentTimeUpEffect = 50;
    float TalentPointConvert = 50;  // stages a point
    int StartRainCritID = 71008;    // the talent that lets star rain crit

    // Battle-scene presentation
    std::vector<StoneScaleStruct> StoneGrowUpAct;
    std::vector<StoneScaleStruct> StoneSlowDownAct;
    float ArrowDamageSpeed = 0.05f;  // seconds a unit, despite the name
    float BossLaoLongScale = 1.1f;   // the size of a suit skill's cage
    float NormalLaoLongScale = 0.7f;
    float BossHurtOffsetY = 0;
    float BossDeadTimeScale = 0.3f;
    float CameraScale = 0.7f;
    float CameraSpeed = 1;
    float CameraRestoreSpeed = 2;
    float WaitBossTime = 1;

    // Guild
    bool OpenAutoKick = false;
    int CreateUnionPrice = 999;  // diamonds
    int UnionPeopleMax = 50;
    int UnionViceBossMax = 2;
    int UnionLeaderMax = 5;      // elites
    int UnionChatLocalMax = 50;  // lines kept in the save
    int UnionChatCD = 30;        // seconds, like the three below
    int UnionQuitCD = 10800;
    int UnionRankCD = 20;
    int UnionFindCD = 20;
    int TaskAddUnionExp = 1;
    int TaskAddUnionOnline = 3;
    std::vector<int> UnionStageRule = {0,    100,  200,  500,  800, 1000,
                                       1500, 2000, 3000, 4000, 5000};  // the entry stages a guild can ask for
    std::vector<int> UnionKickRule = {0, 3, 7, 14, 28};                // idle days; 0 is never

    // Other
    bool IOSInCheck = true;  // unused

    // Every number finite, and no setting null. The guild's and the world boss's limits, which the server serves
    // from, are held to their meanings as well; each element of a list too, and such a list is not empty.
    RULED_FIELDS(ArtifactCostBase, ArtifactCostOffset, ArtifactCostRatio, ConstArtifact, ConstRandomArtifact,
                 ArtifactRecoverCost, ArtifactUpLevelRatio, ChestBoxMonster, SkipStageMonster, MpMonster, FloorNumBase,
                 FloorNumMax, FloorNumIncreaseInterval, FloorNumIncreaseValue, FloorNumMin, StageGoldBaseRatio,
                 StageGoldOffsetSlope, StageGoldRatio1, StageGoldRatio2, StageGoldSlopeRatio, StageGoldSlopeRatioOffset,
                 GoldBoxRatioExtra, FloorMonsterNum, FloorIncreaseMax, BossHpGoldRatio, MonsterHpSpread, BossTimer,
                 MonsterHPMultiplier, MonsterHPBase1, MonsterHPBase2, MonsterHPLevelOff, MonsterGoldMultiplier,
                 SkipStageChance, SkipStageBase, SkipGoldStageOffSet, SkipGoldRatio, EliteChance, EliteHp, EliteGold,
                 ChestBoxChance, GoldBoxMulti, ChestBoxGold, MpMonsterChance, MpMonsterValue, ActiveSkillMaxLv,
                 ActiveSkillCD, ActiveSkillUpgradeBase, ActiveSkillUpgradeMultiplier, ActiveSkillToDiamondSkill,
                 PlayerBaseMp, PlayerBaseMpRecover, PlayerMpSuckPercent, TapDamageBase, PlayerUpgradeBase,
                 InitialPlayerCostOffset, TapCostSlowDownLevel, HeroMaxReborn, HeroRebornLevel, HeroEvolveLevel,
                 EvolveCostMultiplier, HeroLoopNum, HeroUpgradeBase, HeroUnlockRatioBase, HeroUnlockCostOffset,
                 HeroInefficiencySlowDown, HeroInefficiency, LevelIneffiency, DMGScaleDown, HeroSkillCostOffsetLevel,
                 HeroEvolveCostOffsetLevel, CriticalChanceBase, CriticalDamageBase, Gold10xChance, FairyRandInterval,
                 FairyHoldTime, FairyNumMax, FairyChance, FairyVideoChanceBase, FairyVideoChanceIncrease,
                 FairyDiamondTimes, FairyRandomMpLimit, OfflineIncomeTimeLimit, OfflineGoldCurStageRatio,
                 OfflineGoldMaxStageRatio, OfflineGoldRatio, OfflineStageSpeed, OfflineStageSpeedPercent,
                 OfflineStageMax, ReviveStageLimitBase, ReviveStageLimitPercent, RelicFromStageBaseline,
                 RelicFromStageDivider, RelicFromStagePower, RelicFromHeroLevel, ReviveStageOffSet, ReviveStageRatio,
                 ReviveGoldRatio, ReviveGoldStageOffSet, ReviveStageRatioFromUnion, ReviveStageOffsetFromUnion,
                 DiamondReviveCoinOffSet, DiamondReviveCoinMinValue, EquipBagMax, EquipLevelRange,
                 EquipLevelReviveStage, EquipLevelSepStage, EquipLevelRatio1, EquipLevelRatio2, EquipPropLevelRatio,
                 EquipRandPropCost, EquipRandPropLockDiamond, EquipChance, EquipDropLimitPerDay, EquipStage,
                 SuitSkillCommonCD, SuitExtraBuffs, SuitPackDuration, SuitPackPrice, PetEggMax, PetEggTime,
                 FirstPetEggTime, ConstRandPetId, FirstPetEggNum, PetIdleLvInterval, PetIdleRatioInit,
                 PetIdleValueIncrease, PetUsingPropRatio1, PetUsingPropRatio2, PetAttackCritRatio, PetAttackEnergy,
                 PetAdditionColor, ShopItemCount, ShopEquipLevelOffset, ShopItemFreshHour, ShopFreshPrice,
                 ShopDailyVideoEggMax, ShopDailyVideoEggTimeInterval, (AtkBossMaxDamage, rule::AtLeastOne()),
                 AtkBossLimit, HeroHurtFrame, HeroStruct, WorldBossStruct, TalentSpeedValue, AllSpeedUpMax,
                 TalentBossTimeScale, TalentTimeUpUpgrade, TalentTimeUpEffect, TalentPointConvert, StartRainCritID,
                 StoneGrowUpAct, StoneSlowDownAct, ArrowDamageSpeed, BossLaoLongScale, NormalLaoLongScale,
                 BossHurtOffsetY, BossDeadTimeScale, CameraScale, CameraSpeed, CameraRestoreSpeed, WaitBossTime,
                 OpenAutoKick, CreateUnionPrice, (UnionPeopleMax, rule::Positive()),
                 (UnionViceBossMax, rule::NotNegative()), (UnionLeaderMax, rule::NotNegative()), UnionChatLocalMax,
                 (UnionChatCD, rule::NotNegative()), (UnionQuitCD, rule::NotNegative()), UnionRankCD, UnionFindCD,
                 (TaskAddUnionExp, rule::NotNegative()), (TaskAddUnionOnline, rule::NotNegative()),
                 (UnionStageRule, rule::NotNegative()), (UnionKickRule, rule::NotNegative()), IOSInCheck)
};
