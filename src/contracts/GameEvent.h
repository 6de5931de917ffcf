#pragma once

#include <string_view>

// Events between the rules, the battle scene and its HUD. One without a payload named here carries none.
struct GameEvent {
    // Maps and floors
    static constexpr std::string_view GameSceneChange = "Game_GameSceneChange";  // GameSceneParam
    static constexpr std::string_view GameRevive = "Game_GameRevive";            // GameSceneParam
    static constexpr std::string_view SkipStage = "Game_SkipStage";              // GameSkipStageParam
    static constexpr std::string_view NextLayerRep = "Game_NextLayerRep";        // GameStageParam
    static constexpr std::string_view StageChange = "Game_StageChange";          // int
    static constexpr std::string_view OnMoveToFloor = "Game_OnMoveToFloor";
    static constexpr std::string_view UIUpdateMap = "Game_UIUpdateMap";
    static constexpr std::string_view SpeedChange = "Game_SpeedChange";  // double

    // Enemies
    static constexpr std::string_view ChallengeBoss = "Game_ChallengeBoss";
    static constexpr std::string_view UpdateBossTimer = "Game_UpdateBossTimer";            // GameBossTimeParam
    static constexpr std::string_view OnEnemyStateChange = "Game_OnEnemyStateChange";      // the enemy, or none
    static constexpr std::string_view UpdateEnemyProperty = "Game_UpdateEnemyProperty";    // vector<GameMonsterParam>
    static constexpr std::string_view SpecialMonsterKilled = "Game_SpecialMonsterKilled";  // MonsterKilledParam
    static constexpr std::string_view WorldBossOver = "Game_WorldBossOver";                // the boss

    // The party
    static constexpr std::string_view HeroUnlocked = "Game_HeroUnlocked";              // GameHeroParam
    static constexpr std::string_view UpdateHeroProperty = "Game_UpdateHeroProperty";  // vector<GameHeroParam>
    static constexpr std::string_view PetPropertyChange = "Game_PetPropertyChange";    // GameHeroParam
    static constexpr std::string_view PetChange = "Game_PetChange";                    // vector<int>
    static constexpr std::string_view RemoveHero = "Game_RemoveHero";                  // int
    static constexpr std::string_view RemovePet = "Game_RemovePet";                    // int
    static constexpr std::string_view HeroBeAttack = "Game_HeroBeAttack";
    static constexpr std::string_view HeroHPIncrease = "Game_HeroHPIncrease";                // double
    static constexpr std::string_view UpdatePlayerTapDamage = "Game_UpdatePlayerTapDamage";  // BigNumber
    static constexpr std::string_view UpdateHeroTotalDps = "Game_UpdateHeroTotalDps";        // BigNumber
    static constexpr std::string_view BonusChange = "Game_BonusChange";                      // BonusType

    // Skills, items and mana
    static constexpr std::string_view PartnerSkillStart = "Game_PartnerSkillStart";  // the companion
    static constexpr std::string_view PartnerSkillPreEnd = "Game_PartnerSkillPreEnd";
    static constexpr std::string_view UpdateMp = "Game_UpdateMp";    // GameMpInfo
    static constexpr std::string_view TapSuckMp = "Game_TapSuckMp";  // TapSuckMpParam
    static constexpr std::string_view ShowMpEffect = "Game_ShowMpEffect";
    static constexpr std::string_view UpdateSkill = "Game_UpdateSkill";          // vector<int>
    static constexpr std::string_view UpdateItem = "Game_UpdateItem";            // vector<int>
    static constexpr std::string_view DiamondSkill = "Game_DiamondSkill";        // DiamondSkillParam
    static constexpr std::string_view SuitSkillChange = "Game_SuitSkillChange";  // CalcSuitSkill, a copy

    // Rewards
    static constexpr std::string_view OnAddCoin = "Game_OnAddCoin";
    static constexpr std::string_view DropGold = "Game_DropGold";        // GameDropGoldParam
    static constexpr std::string_view MonsterDrop = "Game_MonsterDrop";  // GameDropIconParam
    static constexpr std::string_view GoldRain = "Game_GoldRain";        // GameGoldRainParam
    static constexpr std::string_view UpdateCurrentReviveReward = "Game_UpdateCurrentReviveReward";  // BigNumber
    static constexpr std::string_view OnAddTalentPoint = "Game_OnAddTalentPoint";
    static constexpr std::string_view ShowFairy = "Game_ShowFairy";                          // int
    static constexpr std::string_view ShowFairyRewardEffect = "Game_ShowFairyRewardEffect";  // FairyEffectParam
    static constexpr std::string_view FairySkillChange = "Game_FairySkillChange";            // FairySkillCoolDownInfo

    // The tutorial
    static constexpr std::string_view OpenFunc = "Game_OpenFunc";        // FuncType
    static constexpr std::string_view GuideOpen = "Game_GuideOpen";      // GuideType
    static constexpr std::string_view GuideFinish = "Game_GuideFinish";  // GuideType
    // The table ends a step that the player had not taken, at the stage where the game gives up on it; its
    // GuideFinish follows at once.
    static constexpr std::string_view GuideOutgrown = "Game_GuideOutgrown";  // GuideType
    // A step stopped guiding without being done, and waits to begin again.
    static constexpr std::string_view GuidePause = "Game_GuidePause";  // GuideType

    // Touches
    static constexpr std::string_view UITouchBegan = "Game_UITouchBegan";
    static constexpr std::string_view UITouchMove = "Game_UITouchMove";
    static constexpr std::string_view UITouchEnd = "Game_UITouchEnd";
    static constexpr std::string_view UITouchScale = "Game_UITouchScale";
    static constexpr std::string_view UITouchMoveStop = "Game_UITouchMoveStop";
};
