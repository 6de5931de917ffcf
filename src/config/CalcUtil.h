#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"

#include <string>
#include <vector>

// Every tuning constant of the formulas. Doubles written as float literals hold the widened value on purpose: the
// balance, and the numbers in saves, were computed with it.
struct CalcUtil : Constants<CalcUtil> {
    static constexpr std::string_view Section = "CalcUtil";

    // Artifacts
    double ArtifactCostBase = 1.35f;      // lower bound of the growth base of the price of the next artifact
    double ArtifactCostOffset = 1.18f;    // offset of that growth base
    double ArtifactCostRatio = 0.00395f;  // and its slope per artifact owned
    std::vector<int> ConstArtifact = {80301, 80302, 80303};  // the first artifacts offered, in this order
    std::vector<::ConstRandomArtifact> ConstRandomArtifact;  // later fixed offers
    int ArtifactRecoverCost = 500;                           // diamonds to recast an owned artifact
    std::vector<float> ArtifactUpLevelRatio = {0.25f, 0.25f, 0.25f, 0.25f};  // unused

    // Stages, floors and monsters
    int ChestBoxMonster = 30001;               // monster id of the treasure-chest monster
    int SkipStageMonster = 30000;              // monster id of the skip door
    int MpMonster = 30003;                     // monster id of the mana monster
    int FloorNumBase = 10;                     // floors of stage 1
    int FloorNumMax = 100;                     // most floors of a stage
    int FloorNumIncreaseInterval = 10;         // stages between two steps of the floor count
    int FloorNumIncreaseValue = 5;             // floors added at each step
    int FloorNumMin = 3;                       // least floors after the floor-reducing bonus
    double StageGoldBaseRatio = 17.8f;         // factor of a stage's base gold
    int StageGoldOffsetSlope = 51;             // where gold growth changes ratio
    double StageGoldRatio1 = 1.55f;            // gold growth per stage up to StageGoldOffsetSlope
    double StageGoldRatio2 = 1.18f;            // gold growth per stage beyond it
    double StageGoldSlopeRatio = 0.00042f;     // linear gold factor per stage (capped at StageGoldOffsetSlope)
    double StageGoldSlopeRatioOffset = 0.02f;  // constant part of that linear factor
    double GoldBoxRatioExtra = 3;              // factor of a boss's gold
    // Monsters per normal floor; also the least gold any monster or reward computed from stage gold pays.
    int FloorMonsterNum = 5;
    double FloorIncreaseMax = 1.2f;                           // the last floor's hit points over the first's
    std::vector<float> BossHpGoldRatio = {2, 4, 6, 8, 10};    // cycles with the stage
    std::vector<int> MonsterHpSpread = {18, 19, 20, 21, 22};  // each monster's percentage of its floor
    int BossTimer = 30;                                       // seconds to beat a boss before bonuses
    double MonsterHPMultiplier = 18.5;                        // factor of a stage's base hit points
    double MonsterHPBase1 = 1.57f;                            // hit-point growth per stage up to MonsterHPLevelOff
    double MonsterHPBase2 = 1.17f;                            // hit-point growth per stage beyond it
    double MonsterHPLevelOff = 52;                            // stage at which the hit-point growth switches
    double MonsterGoldMultiplier = 0.02f;                     // unused

    // World chances and special floors
    double SkipStageChance = 0.001f;  // base chance of a skip floor
    int SkipStageBase = 1;            // stages skipped by a skip door before bonuses
    int SkipGoldStageOffSet = 1;      // stage offset of the gold paid by a skip door
    double SkipGoldRatio = 10;        // factor of that gold
    double EliteChance = 0.001f;      // base chance of an elite monster
    double EliteHp = 3;             // hit-point factor of an elite monster; the floor generators make no elite monsters
    double EliteGold = 3;           // unused
    double ChestBoxChance = 0.01f;  // base chance of a treasure-chest floor
    double GoldBoxMulti = 0;        // chance of a second chest; halves for each further one
    double ChestBoxGold = 1.5;      // gold factor of a chest monster
    double MpMonsterChance = 0.01f;  // base chance of a mana monster
    double MpMonsterValue = 0.1f;    // base share of the mana maximum a mana monster gives

    // Active skills
    int ActiveSkillMaxLv = 1000;              // highest level of an active skill
    int ActiveSkillCD = 5;                    // seconds of cool-down after a skill's effect ends
    double ActiveSkillUpgradeBase = 1.075f;   // growth base of skill upgrade costs
    double ActiveSkillUpgradeMultiplier = 3;  // factor of skill upgrade costs
    // Share of the active tap-damage skill's bonus that the damage of diamond and talent skills keeps.
    double ActiveSkillToDiamondSkill = 0.5;

    // Player, mana and tapping
    int PlayerBaseMp = 100;             // mana maximum before bonuses (also the mana of a new save)
    double PlayerBaseMpRecover = 0.5;   // mana regained per second before bonuses
    double PlayerMpSuckPercent = 0.05;  // share of the mana maximum restored by one mana drain
    double TapDamageBase = 1.05f;       // unused
    double PlayerUpgradeBase = 1.074f;  // growth base of the player's upgrade cost
    int InitialPlayerCostOffset = 3;    // offset of the player's first upgrade costs
    int TapCostSlowDownLevel = 25;      // level at which the player's cost curve switches to its second form

    // Heroes
    int HeroMaxReborn = 5;  // most rebirths of a hero
    // Highest level of a hero after evolving; the level at which it can be reborn.
    int HeroRebornLevel = 3000;
    int HeroEvolveLevel = 999;             // highest level before evolving; a hero above it has maximum HeroRebornLevel
    double EvolveCostMultiplier = 10;      // unused
    int HeroLoopNum = 25;                  // hero ranks one rebirth adds to a hero's cost and damage exponents
    double HeroUpgradeBase = 1.075f;       // growth base of hero level costs
    int HeroUnlockRatioBase = 1000;        // growth base of hero unlock costs by rank
    int HeroUnlockCostOffset = 3;          // rank offset of hero unlock costs
    double HeroInefficiencySlowDown = 15;  // unused
    double HeroInefficiency = 0.019f;      // damage falloff per hero rank
    double LevelIneffiency = 0.904f;       // unused
    double DMGScaleDown = 0.1f;            // factor from a hero's price to its base damage
    double HeroSkillCostOffsetLevel = 5;   // level offset of the cost of a hero's next skill
    double HeroEvolveCostOffsetLevel = 25;  // level offset of the evolve cost
    double CriticalChanceBase = 0.01f;      // critical chance before bonuses
    double CriticalDamageBase = 1.5;        // critical damage factor before bonuses

    // Gold and fairy
    double Gold10xChance = 0.001f;  // base chance that a kill pays ten times the gold
    // Seconds between fairy waves before the FairyTime bonus, which shortens it.
    int FairyRandInterval = 300;
    int FairyHoldTime = 150;  // seconds added to that wait while fairies of the last wave are on screen
    int FairyNumMax = 7;      // most fairies in one wave
    // Base chance of a second fairy in a wave; the chance halves for each further one, up to FairyNumMax.
    double FairyChance = 0.01f;
    double FairyVideoChanceBase = 0.5;      // chance that a wave of one fairy offers a video reward
    double FairyVideoChanceIncrease = 0.1;  // increase of that chance per further fairy in the wave
    int FairyDiamondTimes = 5;              // most diamond rewards from fairies, counted by the fairy model
    // A mana reward is offered only while mana is below this share of the maximum.
    double FairyRandomMpLimit = 0.8;

    // Offline income
    int OfflineIncomeTimeLimit = 96;  // most hours of offline income
    // Share of the current stage taken as the first stage of the offline gold rate.
    double OfflineGoldCurStageRatio = 1;
    double OfflineGoldMaxStageRatio = 0.5;   // share of the highest stage taken as the second one
    double OfflineGoldRatio = 0.001f;        // factor from the two stages' base gold to gold per second
    double OfflineStageSpeed = 100;          // stages climbed per hour offline before bonuses
    double OfflineStageSpeedPercent = 0.01;  // further share of the highest stage climbed per hour
    double OfflineStageMax = 0.5;            // share of the highest stage that offline climbing can reach

    // Revive
    int ReviveStageLimitBase = 20;  // least stage from which a revive is allowed
    // Share of the highest stage from which a revive is allowed (the larger of the two counts).
    double ReviveStageLimitPercent = 0.5;
    double RelicFromStageBaseline = 15;       // stage below which a revive pays no artifact points
    double RelicFromStageDivider = 15;        // divider of the stages above that baseline
    double RelicFromStagePower = 1.7;         // power of the quotient
    double RelicFromHeroLevel = 0.001;        // artifact points per hero level
    int ReviveStageOffSet = 50;               // stage up to which a revive restarts at stage 1
    double ReviveStageRatio = 0.2f;           // share of the stages above the offset that a revive keeps
    double ReviveGoldRatio = 10;              // factor of the gold paid at a revive
    int ReviveGoldStageOffSet = 5;            // stage offset of that gold
    double ReviveStageRatioFromUnion = 0.8f;  // most extra share kept thanks to guild experience
    int ReviveStageOffsetFromUnion = 10000;   // guild experience at which half of that extra share is reached
    // Stages added before computing the reward of a revive paid with diamonds.
    int DiamondReviveCoinOffSet = 5;
    int DiamondReviveCoinMinValue = 10;  // least artifact points of a revive paid with diamonds

    // Equipment
    int EquipBagMax = 100;  // bag size before bonuses
    // Lower and upper factor of the level range of new equipment.
    std::vector<float> EquipLevelRange = {0.98f, 1.02f};
    int EquipLevelReviveStage = 40;     // highest stage at which new equipment is level 1
    int EquipLevelSepStage = 260;       // stages above that, after which the level grows by the second ratio
    float EquipLevelRatio1 = 0.2f;      // levels per stage before that point
    float EquipLevelRatio2 = 0.05f;     // levels per stage after it
    float EquipPropLevelRatio = 20;     // unused
    int EquipRandPropCost = 20;         // diamonds to re-roll extra properties
    int EquipRandPropLockDiamond = 50;  // diamonds per locked property in a re-roll
    double EquipChance = 0.01f;         // chance that a monster drops equipment
    int EquipDropLimitPerDay = 20;      // most equipment drops per day after a revive
    // Shares of the highest stage whose stages drop equipment after a revive (each rounded half to even).
    std::vector<float> EquipStage = {0.75f, 0.85f, 0.9f, 0.95f, 1.0f};

    // Suits
    float SuitSkillCommonCD = 1;  // seconds that must pass between any two suit skills
    std::vector<SuitSkillExtraBuffStruct> SuitExtraBuffs = {
        {BonusType::DamageAll, 1.1},
        {BonusType::AttackSpeed, 1.1},
        {BonusType::GoldAll, 1.1}};  // an ExtraBuff skill draws one of these
    int SuitPackDuration = 60;       // seconds a suit offer lasts
    int SuitPackPrice = 800;         // diamonds of a suit offer

    // Pets
    int PetEggMax = 3;                                   // most eggs waiting
    int PetEggTime = 10800;                              // seconds between free eggs
    int FirstPetEggTime = 600;                           // seconds until the first free eggs
    std::vector<int> ConstRandPetId = {140001, 140002};  // pets hatched first, in this order
    int FirstPetEggNum = 2;                              // eggs given the first time
    int PetIdleLvInterval = 5;                           // level step of the idle pets' share
    float PetIdleRatioInit = 0.01f;                      // share of an idle pet's properties below the first step
    float PetIdleValueIncrease = 0.05f;                  // share added per step (at most 1)
    float PetUsingPropRatio1 = 1;                        // property factor of the fighting pet below level 100
    float PetUsingPropRatio2 = 1.2f;                     // property factor of the fighting pet from level 100
    int PetAttackCritRatio = 100;                        // divider of the critical damage in pet damage
    int PetAttackEnergy = 15;  // energy a pet attack needs before the PetEnergy bonus, which lowers it
    // Rich-text colour tag of bonus values in pet and suit texts.
    std::string PetAdditionColor = "[color=#23F4F8]";

    // Shop
    int ShopItemCount = 6;         // cells of the random diamond shop
    int ShopEquipLevelOffset = 5;  // levels added to equipment sold there
    int ShopItemFreshHour = 6;     // the shop refreshes at each multiple of this hour of the day
    // Diamonds of the first, second, third and each further paid refresh of a day.
    std::vector<int> ShopFreshPrice = {25, 50, 100, 200};
    int ShopDailyVideoEggMax = 3;              // video eggs per day
    int ShopDailyVideoEggTimeInterval = 3600;  // seconds between video eggs

    // World boss
    // Most damage one fight reports to the game server (not capped in debug builds).
    float AtkBossMaxDamage = 180000;
    int AtkBossLimit = 3;                // fights per day
    int HeroHurtFrame = 6;               // frame of the hurt animation at which a struck hero is held
    WorldActivityHeroStruct HeroStruct;  // the party in the fight
    WorldActivityBossStruct WorldBossStruct;

    // Talents and speed
    float TalentSpeedValue = 8;  // world speed factor of the speed talent
    float AllSpeedUpMax = 20;    // highest world speed factor
    // Factor of the boss timer's pace, applied together with the talent world speed (not in the world-boss fight).
    float TalentBossTimeScale = 0.8f;
    float TalentTimeUpUpgrade = 50;  // cost factor of the time talent's special levels
    float TalentTimeUpEffect = 50;   // effect factor of the time talent's special levels
    float TalentPointConvert = 50;   // stages per talent point earned at a revive
    int StartRainCritID = 71008;     // id of the talent that lets the star-rain skill strike critically

    // Battle-scene presentation
    std::vector<StoneScaleStruct> StoneGrowUpAct;    // scale steps of the stone partner growing
    std::vector<StoneScaleStruct> StoneSlowDownAct;  // scale steps of the stone partner shrinking
    // Seconds per unit of horizontal distance before the damage of a partner's arrow skill lands.
    float ArrowDamageSpeed = 0.05f;
    float BossLaoLongScale = 1.1f;    // scale of the partner skill effect on bosses (monster types 3, 5 and 6)
    float NormalLaoLongScale = 0.7f;  // scale of that effect on other monsters
    float BossHurtOffsetY = 0;        // vertical offset of damage numbers over bosses
    float BossDeadTimeScale = 0.3f;   // time scale of the scene while a boss dies
    float CameraScale = 0.7f;         // camera zoom when focusing
    float CameraSpeed = 1;            // camera focusing speed
    float CameraRestoreSpeed = 2;     // camera restoring speed
    // Seconds the scene waits after a boss on the main hero's floor dies, when the boss-rage presentation is shown.
    float WaitBossTime = 1;

    // Guild
    bool OpenAutoKick = false;   // initial state of automatic removal of idle members in the guild settings
    int CreateUnionPrice = 999;  // diamonds to create a guild
    int UnionPeopleMax = 50;     // most members
    int UnionViceBossMax = 2;    // most vice leaders
    int UnionLeaderMax = 5;      // unused
    int UnionChatLocalMax = 50;  // chat messages kept on the device
    int UnionChatCD = 30;        // seconds between two chat messages
    int UnionQuitCD = 10800;     // seconds after leaving before joining again (0 or less: none)
    int UnionRankCD = 20;        // seconds between two refreshes of the guild ranking
    int UnionFindCD = 20;        // seconds between two guild searches
    int TaskAddUnionExp = 1;     // unused
    // Activity added to the player's guild member record by a finished daily task.
    int TaskAddUnionOnline = 3;
    // Choices of the least stage required to join.
    std::vector<int> UnionStageRule = {0, 100, 200, 500, 800, 1000, 1500, 2000, 3000, 4000, 5000};
    // Choices of days of inactivity after which members are removed.
    std::vector<int> UnionKickRule = {0, 3, 7, 14, 28};

    // Other
    bool IOSInCheck = true;  // unused

    RECORD_FIELDS(ArtifactCostBase, ArtifactCostOffset, ArtifactCostRatio, ConstArtifact, ConstRandomArtifact,
                  ArtifactRecoverCost, ArtifactUpLevelRatio, ChestBoxMonster, SkipStageMonster, MpMonster, FloorNumBase,
                  FloorNumMax, FloorNumIncreaseInterval, FloorNumIncreaseValue, FloorNumMin, StageGoldBaseRatio,
                  StageGoldOffsetSlope, StageGoldRatio1, StageGoldRatio2, StageGoldSlopeRatio,
                  StageGoldSlopeRatioOffset, GoldBoxRatioExtra, FloorMonsterNum, FloorIncreaseMax, BossHpGoldRatio,
                  MonsterHpSpread, BossTimer, MonsterHPMultiplier, MonsterHPBase1, MonsterHPBase2, MonsterHPLevelOff,
                  MonsterGoldMultiplier, SkipStageChance, SkipStageBase, SkipGoldStageOffSet, SkipGoldRatio,
                  EliteChance, EliteHp, EliteGold, ChestBoxChance, GoldBoxMulti, ChestBoxGold, MpMonsterChance,
                  MpMonsterValue, ActiveSkillMaxLv, ActiveSkillCD, ActiveSkillUpgradeBase, ActiveSkillUpgradeMultiplier,
                  ActiveSkillToDiamondSkill, PlayerBaseMp, PlayerBaseMpRecover, PlayerMpSuckPercent, TapDamageBase,
                  PlayerUpgradeBase, InitialPlayerCostOffset, TapCostSlowDownLevel, HeroMaxReborn, HeroRebornLevel,
                  HeroEvolveLevel, EvolveCostMultiplier, HeroLoopNum, HeroUpgradeBase, HeroUnlockRatioBase,
                  HeroUnlockCostOffset, HeroInefficiencySlowDown, HeroInefficiency, LevelIneffiency, DMGScaleDown,
                  HeroSkillCostOffsetLevel, HeroEvolveCostOffsetLevel, CriticalChanceBase, CriticalDamageBase,
                  Gold10xChance, FairyRandInterval, FairyHoldTime, FairyNumMax, FairyChance, FairyVideoChanceBase,
                  FairyVideoChanceIncrease, FairyDiamondTimes, FairyRandomMpLimit, OfflineIncomeTimeLimit,
                  OfflineGoldCurStageRatio, OfflineGoldMaxStageRatio, OfflineGoldRatio, OfflineStageSpeed,
                  OfflineStageSpeedPercent, OfflineStageMax, ReviveStageLimitBase, ReviveStageLimitPercent,
                  RelicFromStageBaseline, RelicFromStageDivider, RelicFromStagePower, RelicFromHeroLevel,
                  ReviveStageOffSet, ReviveStageRatio, ReviveGoldRatio, ReviveGoldStageOffSet,
                  ReviveStageRatioFromUnion, ReviveStageOffsetFromUnion, DiamondReviveCoinOffSet,
                  DiamondReviveCoinMinValue, EquipBagMax, EquipLevelRange, EquipLevelReviveStage, EquipLevelSepStage,
                  EquipLevelRatio1, EquipLevelRatio2, EquipPropLevelRatio, EquipRandPropCost, EquipRandPropLockDiamond,
                  EquipChance, EquipDropLimitPerDay, EquipStage, SuitSkillCommonCD, SuitExtraBuffs, SuitPackDuration,
                  SuitPackPrice, PetEggMax, PetEggTime, FirstPetEggTime, ConstRandPetId, FirstPetEggNum,
                  PetIdleLvInterval, PetIdleRatioInit, PetIdleValueIncrease, PetUsingPropRatio1, PetUsingPropRatio2,
                  PetAttackCritRatio, PetAttackEnergy, PetAdditionColor, ShopItemCount, ShopEquipLevelOffset,
                  ShopItemFreshHour, ShopFreshPrice, ShopDailyVideoEggMax, ShopDailyVideoEggTimeInterval,
                  AtkBossMaxDamage, AtkBossLimit, HeroHurtFrame, HeroStruct, WorldBossStruct, TalentSpeedValue,
                  AllSpeedUpMax, TalentBossTimeScale, TalentTimeUpUpgrade, TalentTimeUpEffect, TalentPointConvert,
                  StartRainCritID, StoneGrowUpAct, StoneSlowDownAct, ArrowDamageSpeed, BossLaoLongScale,
                  NormalLaoLongScale, BossHurtOffsetY, BossDeadTimeScale, CameraScale, CameraSpeed, CameraRestoreSpeed,
                  WaitBossTime, OpenAutoKick, CreateUnionPrice, UnionPeopleMax, UnionViceBossMax, UnionLeaderMax,
                  UnionChatLocalMax, UnionChatCD, UnionQuitCD, UnionRankCD, UnionFindCD, TaskAddUnionExp,
                  TaskAddUnionOnline, UnionStageRule, UnionKickRule, IOSInCheck)
};
