#pragma once

#include "engine/base/NamedEnum.h"

// Flags kept in the preferences under their names. Only LowQuality counts outside a development build.
NAMED_ENUM(DebugType, None = -1, CloseGuide, InputAccount, OpenProfile, ClearData, ShopBuySuccess, AutoCloseDebug,
           UseLocalData, BossUnDead, OpenAllShop, LowQuality);

// Parts of the HUD that can be hidden for recording videos.
NAMED_ENUM(DebugUISettingType, UI_Left, UI_Right, UI_HpBar, UI_TopStage, UI_BottomTab);

// The developer commands.
NAMED_ENUM(GmType, None, AddGold, AddArtifactPoint, AddDiamond, PlayerUpgrade, AddArtifact, AddItem, UnlockDiamondSkill,
           UpgradeDiamondSkill, SkipStage, ResetGold, Notice, ResetDailyTask, AddLuckyBagNum, AddEquip, AddSuit,
           ResetEquipDrop, ResetEquipBag, AddEquipCoin, DropEquip, AddPet, AddMuiltPetEggs, AddFood, AddFavorXP,
           HeroDamageScale, ResetBossData, UnlockLikeHate, BossImmediatly, JumpTheme, RemoveHero, AddHeadPortrait,
           AddTalentPoint, ResetArtifactPoint, ResetDiamond, RemovePet, AddUnionExp);
