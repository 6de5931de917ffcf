#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"

enum class FirstOpeType { None, ArriveFloor, FirstDamage, FirstKill };

// Turns the events of the rules into changes of the scene, and reports the player's milestones.
class GameEventCtr : public engine::Owner {
public:
    void AddEvent();

    // A new player's first steps.
    void OnFirstOpe(FirstOpeType opeType, int floorId);
    // Posts the achievements that are reached at exactly this value.
    void PostAchieveType(GameAchieveType type, int64_t value);

private:
    void ListenToMap();
    void ListenToParty();
    void ListenToRewards();

    void OnGameRevive(const GameSceneParam& scene);
    void OnGameSceneChange(const GameSceneParam& arena);
    void OnWorldSpeedChange(double speed);
    void OnUpdateEnemyProperty(const std::vector<GameMonsterParam>& monsters);
    void OnHeroUnlocked(const GameHeroParam& hero);
    void OnHeroRemove(int heroId);
    void OnPetPropertyChange(const GameHeroParam& pet);
    void OnUpdateHeroProperty(const std::vector<GameHeroParam>& heroes);
    void OnSuitSkillChange(const std::any& payload);
    void OnShowMpEffect();
    void OnHeroHpIncrease(double hp);
    void OnDropGold(const GameDropGoldParam& drop);
    void OnMonsterDrop(const GameDropIconParam& drop);
    void OnGoldRain(const GameGoldRainParam& rain);
    void OnSkipStage(const GameSkipStageParam& param);
    void OnBossTimeChange(const GameBossTimeParam& param);
    void OnWorldBossBattleOver(const EnemyRef& boss);
    void OnUseSkill(const std::any& result);
    void OnDiamondSkill(const DiamondSkillParam& param);
    void OnFairyReward(const FairyEffectParam& param);
    void OnHideCommonPop();

    void OnMoveToFloor();
    void OnGuideEvent(GuideType guideType);
    // Reports the first milestone of that kind with those parameters, once in the life of a save. False without one.
    bool RecordGameEvent(RecordType type, std::initializer_list<std::string> parameters);

    std::set<FirstOpeType> firstOpesSeen;
};

// What the battle keeps for the windows that open after a revive or an arena fight.
class GameMsgCtr {
public:
    // Amounts of one type add up.
    void PushMsg(PropertyType type, BigNumber value);
    std::optional<DataMsgInfo> GetMsg(PropertyType type, bool remove);

    bool FromWorldBoss = false;

private:
    std::vector<DataMsgInfo> _msgs;
};
