#pragma once

#include "engine/base/NamedEnum.h"

// One id for each window.
NAMED_ENUM(UIId, None, Loading, Main, CommonTip, NetLoading, ShadeNode, SkillInfoPop, HeroRebornPop, FriendInfoPop,
           HeroInfoPop, HeroRebornConfirmPop, CommonPop, IdleCashPop, DebugUI, DebugVedioSetting, SignInPop,
           DailyTaskPop, FairyPop, ChangeMapEffect, SettingUI, ScorePop, LoginGPPop, CloudPop, RebornEffectUI,
           RebornPop, InternalAdUI, LogOutPop = 27, DiamondSkillInfoPop, GiftPackPop, LuckyBagActivityPop, SellEquipPop,
           UnlockEquipPop, RefineDetailPop, BatchSellEquipPop, RefineEquipPop, CarToonUI, ArtifactPop,
           EquipInfoOverviewPop, PetInfoPop, PetPop, ConfirmPurchasePop, DiamondBoxDetailPop, CommonDialog, HandbookPop,
           CommonRewardPop, ArtifactRecoverPop, ArtifactSmelterPop, ArtifactSmelterInfoPop, ArtifactSmelterAniPop,
           SuitPop, FoodPop, FeedSuccPop, WorldBossUI, ChallengeResultPop, RewardTaskPop, DispatchHeroPop,
           RewardProbabilityPop, RewardCodePop, BugPop, ChangeSceneUI, ChangeHeadPortraitPop, CompensatePop, TalentPop,
           TalentResetPop, TalentInfoPop, EquipPop, ClearancePop, SuitPackPop, PreviewSuitSkillPop, MainCityUI,
           SpeedUpOrAddQueuePop, CityUpgradePop, SociatyMainPop, SociatyJoinPop, SociatyFindPop, SociatyMenuPop,
           SociatyRankPop, SociatySetPop, SociatySkillPop, SociatyTipsPop, SociatyMemberInfoPop, SociatyHeadPop,
           LeaderboardPop, AchievementsPop);
