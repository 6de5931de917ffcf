/*
 * Lists the words that table rows may use, as enumerations whose entries convert between text and
 * value. Rows hold the names as text, and code such as the music lookup and the table checks
 * compares them with the spelling here, so a name is data as much as its number is. Renaming an
 * entry, even to correct its spelling, cuts off the rows that still use the old one. A new entry
 * can call for a row too: the check of TableDailyTask rejects a table that lacks a task for a
 * DailyTaskType other than None.
 */
#pragma once

#include "engine/base/NamedEnum.h"
#include "tables/BonusType.h"

// The enumerations that table rows name. Many of the numbers are stored in saves: only append.

// Heroes and skills
NAMED_ENUM(HeroType, Player, Warrior, Archer, Magician, Pet);
NAMED_ENUM(BulletDirType, None, Beizer, Straight);
NAMED_ENUM(ActiveSkillType, None, AuraBlade, WindCutter, GoldHand, TapDamage, HeroDamage, CritChance);
NAMED_ENUM(AcquireType, None, Diamond, Video, VipRight, LoginDay, TalentPoint);
NAMED_ENUM(DiamondSkillType, None, StarRain, IceWall, Envenom, Bomb, Palsy);
NAMED_ENUM(TalentBounsType, None, Passive, Skill, Special);
NAMED_ENUM(TalentGrowType, None, Line, Point, TimeUp, AutoLvUp);
NAMED_ENUM(SkillActiveType, None, PreAttack, AfterAttack, Walking);
NAMED_ENUM(SuitSkillType, None, SuperArrow, Gress, BulkUp, JumpUp, ExtraBuff, Monk, FireGun, DarkMaster);
NAMED_ENUM(BossKill, None, HighDamage, ControlDamage);

// Rewards and the shop
NAMED_ENUM(RewardType, None, Diamond, ArtifactPoint, Item, Equip, EquipLevel, EquipMaxLevel, EquipQuality, EquipRandom,
           DiamondSkill, EquipCoin, ActivityCoin, Pet, PetEgg, Food, FoodQuality, HeroFavorExp, ItemRand,
           ArtifactPointCount, HeadPortrait, TalentPoint);
// A daily task may lend just AutoTap, Mp, Speed or Damage, for RewardValue2 seconds; its check
// turns down GoldRain and Revive, which do not last.
NAMED_ENUM(ItemType, None, GoldRain, AutoTap, Mp, Revive, Speed, Damage);
NAMED_ENUM(FairyType, None, Gold, VideoGold, Diamond, Skill, AllSkill, Mp, UseItem, DiamondSkill);
NAMED_ENUM(ShopGoodsType, None, Diamond, MonthCard, Package);
NAMED_ENUM(ActivityGoodsType, None, MostPopular, GameEvent, Special);
// None takes -1, which makes Default 0, Tier 1 and so on up to Guide at 4. The start type also
// decides which columns of a package row count: Extra for Tier, startTime for Date.
NAMED_ENUM(ActivityStartType, None = -1, Default, Tier, Date, Activity, Guide);
NAMED_ENUM(VipRightType, None, NoAds, GoldAll, GoldOffLine, UnlockItem, UnlockSkill, DamageAll, FairyDiamond);

// Tasks, activities and the tutorial
NAMED_ENUM(DailyTaskType, None, Tap, Fairy, Kill, Revive, Video);
// A daily kill task names the kind of monster to kill by these names.
NAMED_ENUM(MonsterType, None, Normal, Elite, Boss, ActivityMonster, ActivityBoss, WorldBoss, Chest, Skip, MpMonster,
           ActivityDoor);
NAMED_ENUM(ConditionType, None, GuideOpen, GuideFinish, StageFinish, StageStart, Gold, ArtifactPoint, HeroCount,
           ReviveCount, HeroLevelAll, ArtifactCount);
NAMED_ENUM(MainTaskRewardType, None, Item, OpenFunc);
NAMED_ENUM(ActivityType, None, LuckyBag);
NAMED_ENUM(SubActivityLuckyBagType, None, LuckyBag, Boss);
NAMED_ENUM(GuideType, None, ClickScene, ClickSceneMore, UpgradePlayer, UnlockHero, Video, ChallengeBoss, Revive,
           BuyArtifact, Fairy1, Fairy2, MonsterChest, EquipDrop, EquipRecieve, EquipPutOn, PetEgg, PetUse, HeroFavor,
           WantedTask, WantedReward, MonsterMp, Sociaty);
// StartValue of a package row can hold one of these names or an activity id, so that text has to
// be read by the row's StartType.
NAMED_ENUM(FuncType, None, TabRole, TabTool, TabArtifact, TabShop, TabPet, LvMuiltHero, LvMuiltArtifact, ShowMore,
           Fairy, Setting, SignIn, RoleTab, Vip, MonsterChest, MonsterMp, DailyTask, Equip, Activity, LvAddMaxHero,
           ShopTab, ArtifactSmelter, WorldActivity, Wanted, Talent, HeroBook, PlayerHead, RandomShop, PetShop, Revive,
           OffLineGold, Sociaty);

// Sounds, milestones and achievements
NAMED_ENUM(MusicType, None, AtkBoss, IceTrigger, Ballistic, ClickBtn, Attact1, Attact2, Attact3, Attact4, Attact5,
           GetItem, SkillBuff, SkillAtk, UnlockSkill, StarRainTrigger, Upgrade, BGM);
NAMED_ENUM(RecordType, None, Stage, Guide, FirstOpe);
NAMED_ENUM(GameAchieveType, None, UnlockTheme, Revive, Artifact, Stage, KillBoss, UnlockPartner, Click);
