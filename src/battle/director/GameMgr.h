#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"
#include "core/Singleton.h"
#include "engine/time/Routine.h"

enum class ScenceState { None, Init, Frozen, WaitRevive, Run, WaitResult };

// The map follows the party only while this is Normal.
enum class MapState { None, Normal, AttackBoss, WaitNewStage, WaitSkip, WorldBoss };

// Runing is a boss on its way out; RunAway lasts from when it is gone until a boss dies.
enum class BossState { None, Idle, Runing, RunAway, Dead };

enum class WorldBattleState { None, Running, Settlement };

using BoolCallback = std::function<void(bool)>;

// The director of the battle scene. It enters maps, ticks the controllers in every frame, turns taps into attacks and
// asks the rules for the next floor. To reach into a controller, include that controller's header as well.
class GameMgr : public BMonoSingleton<GameMgr> {
    struct Controllers;
    std::unique_ptr<Controllers> controllers;

public:
    // The controllers are made with the director, so their constructors may not use it.
    GameMgr();
    ~GameMgr() override;
    void Init() override;

    // ---- Life cycle

    // Once the tables are loaded, and before the first map.
    void AddEventLisenter();
    // Takes a few frames, and then calls back with true. An unfinished entry is abandoned.
    void EnterMap(GameSceneParam param, BoolCallback callback = {});
    void Clear();
    void OnMainUIShown();
    void StartRevive() { _scenceState = ScenceState::WaitRevive; }
    void OnRevive() { _scenceState = ScenceState::None; }

    bool IsRuning() const { return _scenceState == ScenceState::Run; }
    bool Frozen() const { return _scenceState == ScenceState::Frozen; }
    bool IsReviving() const { return _scenceState == ScenceState::WaitRevive; }

    // ---- Taps

    // A tap where the pointer is.
    void ClickScene(bool showEffect);
    void ClickAtScreenPos(engine::Vec2 pos, bool isWorldPos, bool showEffect);
    // A drag, which sweeps up coins.
    void MoveScene();
    void ItemClickScene();
    void MakeHeroAttack();

    // ---- Targets and damage

    void SetAtkTarget(EnemyEntity& target);
    bool TargetAlive() const;
    // With `loopFind` it also looks on the floors below, and remembers what it finds as the next target.
    EnemyEntity* GetNextTarget(bool loopFind);
    EnemyEntity* GetWorldBoss();
    // Lands on whoever is the target by now.
    void Attack(const BullectParam& param);
    void AttckFloorEnemy(const BullectParam& param);

    // ---- From floor to floor

    void RequestNextFloor(bool killBoss);
    void OnNextLayer(const GameStageParam& data);
    void OnMoveFloor(int floorId);
    void OnTargetDead(EnemyEntity& target);
    void CheckScorePop();

    void OnWorldBossOver();
    void BackToNormalScene() { RequestNextFloor(true); }

    // ---- Speed, and the pause for a companion's skill

    void OnSpeedChange(float speed);
    // Slow motion.
    void SetTimeScale(float scale);
    // How fast the figures animate just now.
    float FigureSpeed() const { return Frozen() ? 0 : WorldSpeed * _timeScale; }
    void OnSkillStart(PartnerEntity& partner);
    // Does nothing unless the scene is waiting for that companion.
    void OnSkillPreEnd(PartnerEntity& partner, bool visible);

    ::MapScene& Map;
    ::FloorCtr& FloorCtr;
    ::HeroCtr& HeroCtr;
    ::EnemyCtr& EnemyCtr;
    ::EffectCtr& EffectCtr;
    ::BulletCtr& BulletCtr;
    ::GoblinCtr& GoblinCtr;
    ::DPSCtr& DPSCtr;
    ::SkipDoorCtr& SkipDoorCtr;
    ::WorldSceneCtr& WorldSceneCtr;
    ::GameEventCtr& GameEventCtr;
    ::GameMsgCtr& GameMsgCtr;

    ::MapState MapState = ::MapState::None;
    ::BossState BossState = ::BossState::None;
    WorldBattleState WorldState = WorldBattleState::None;
    int CurFloorId = 0;     // the floor the party is on, or walking to
    int FloorIndex = 1;     // that floor's number in its stage
    int HeroInitLayer = 0;  // where the party began; the stairs alternate from there
    float WorldSpeed = 1;
    bool HeroAI = true;          // off while a boss makes its entrance
    double DebugDamgeScale = 1;  // for developers: multiplies the hits on the world boss

private:
    engine::Routine StartEnterMap(BoolCallback callback);
    engine::Routine StartEnterWorldMap(GameSceneParam param, BoolCallback callback);
    void FinishEntry(::MapState state, const BoolCallback& callback);
    void ClearScene();

    void Update();
    void CheckTarget();
    void UpdateWorldTarget();
    void KeepNearOrigin();
    void ApplyFigureSpeed();
    bool Lands(const BullectParam& param) const;

    ScenceState _scenceState = ScenceState::None;
    engine::TaskHandle entry;
    std::vector<GameStageParam> earlyReplies;  // those that came while the map was still being built
    PartnerRef skillPartner;                   // whom the frozen scene waits for
    bool _nextLayerBack = true;                // false while a floor request is unanswered
    float _clickTimer = 0;
    float waitBossTimer = 0;  // the party stands still while a great boss falls
    float _timeScale = 1;
};
