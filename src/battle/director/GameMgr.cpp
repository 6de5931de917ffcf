/*
 * Drives the battle scene. EnterMap starts a routine that clears and rebuilds the map over several
 * frames, and FinishEntry then lets Update tick the controllers. When the hero is free,
 * CheckTarget sends him to an enemy or, on an empty floor, asks the rules for the next one; the
 * answer arrives in OnNextLayer, which sets the party walking. _scenceState decides whether time
 * passes, MapState decides which floor logic and camera apply, and _nextLayerBack holds
 * CheckTarget back while a request is open.
 */
#include "battle/director/GameMgr.h"

#include <algorithm>
#include <utility>

#include "actions/ActionUtil.h"
#include "battle/BattleHud.h"
#include "battle/director/CameraCtr.h"
#include "battle/director/DPSCtr.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GoblinCtr.h"
#include "battle/director/HeroCtr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/entities/PartnerEntity.h"
#include "battle/entities/PetEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapScene.h"
#include "config/CalcUtil.h"
#include "config/GameConfig.h"
#include "contracts/GameEvent.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/Util.h"
#include "engine/frame/Frame.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "online/services/Analytics.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompGuide.h"

namespace {

// The flash of a tap shows this many pixels from the finger's own point.
constexpr engine::Vec2 FingerOffset{0, 40};
// Beyond this depth single precision would soon make the figures tremble.
constexpr float FarFromOrigin = 2048;
constexpr float ArenaBossY = -2, ArenaPartyY = -0.4f;

void Raise(std::string_view event, std::any payload = {}) { BEventMgr::I().dispatchEvent(event, std::move(payload)); }

}  // namespace

// The map must stay first: the members after it take the map or one of its roots as they are
// built, and members are destroyed in reverse, so it also outlives them. The leading :: is needed
// because GameMgr has members with the same names as these types.
struct GameMgr::Controllers {
    ::MapScene map;
    ::FloorCtr floors{map};
    ::HeroCtr party{map.HeroRoot};
    ::EnemyCtr enemies{map.EnemyRoot};
    ::EffectCtr effects{map};
    ::BulletCtr bullets{map.BulletRoot};
    ::GoblinCtr goblins{map.EffectRoot};
    ::DPSCtr dps;
    ::SkipDoorCtr skipDoor;
    ::WorldSceneCtr arena{map.WorldSceneRoot};
    ::GameEventCtr events;
    ::GameMsgCtr messages;
};

// The references can bind here only because `controllers` is declared ahead of them in the class,
// and so is initialised first.
GameMgr::GameMgr()
    : controllers(std::make_unique<Controllers>()),
      Map(controllers->map),
      FloorCtr(controllers->floors),
      HeroCtr(controllers->party),
      EnemyCtr(controllers->enemies),
      EffectCtr(controllers->effects),
      BulletCtr(controllers->bullets),
      GoblinCtr(controllers->goblins),
      DPSCtr(controllers->dps),
      SkipDoorCtr(controllers->skipDoor),
      WorldSceneCtr(controllers->arena),
      GameEventCtr(controllers->events),
      GameMsgCtr(controllers->messages) {}

// Defined here because the unique_ptr needs the complete Controllers type to delete it.
GameMgr::~GameMgr() = default;

void GameMgr::Init() { engine::Frame::I().update.Connect(this, &GameMgr::Update); }

// ---- Life cycle

void GameMgr::AddEventLisenter() { GameEventCtr.AddEvent(); }

// The old routine is stopped before anything else changes, and the replies queued for it are
// dropped, so neither can touch the new map.
void GameMgr::EnterMap(GameSceneParam param, BoolCallback callback) {
    entry.Stop();
    earlyReplies.clear();
    _scenceState = ScenceState::Init;
    MapState = ::MapState::None;
    // The state is already Init here, so OnSkillPreEnd releases the companion without setting the
    // scene to Run. While still Frozen, it would start the old scene again.
    if (skillPartner) OnSkillPreEnd(*skillPartner.Get(), true);

    if (param.StageParam.IsWorldActivity) {
        // The arena runs at speed 1. With WorldState no longer None, OnSpeedChange and
        // ItemClickScene do nothing there.
        WorldSpeed = 1;
        WorldState = WorldBattleState::Running;
        entry = engine::StartRoutine(this, StartEnterWorldMap(std::move(param), std::move(callback)));
    } else {
        WorldSpeed = static_cast<float>(param.WorldSpeed);
        WorldState = WorldBattleState::None;
        // Handed over at once, so that a companion hired during the entry still comes along.
        FloorCtr.SceneData = std::move(param);
        entry = engine::StartRoutine(this, StartEnterMap(std::move(callback)));
    }
}

// SceneData was stored before this routine starts, so FloorCtr.Clear, called through ClearScene,
// has to leave it in place.
engine::Routine GameMgr::StartEnterMap(BoolCallback callback) {
    co_await engine::NextFrame{};
    ClearScene();

    co_await engine::NextFrame{};
    const GameStageParam& stage = FloorCtr.SceneData.StageParam;
    // Set after ClearScene, which resets these fields. An endless stage starts as if its boss had
    // already left, so CheckTarget reports its boss floor with killBoss false until BossState
    // changes.
    BossState = stage.IsEndless ? ::BossState::RunAway : ::BossState::None;
    CurFloorId = stage.CurLayer;
    // One less than the first floor: a map entered at floor 11 gives 10.
    HeroInitLayer = stage.CurLayer - 1;
    FloorCtr.GenerateFloor();

    co_await engine::NextFrame{};
    // If the floor is not found, FloorIndex keeps the 1 from ClearScene.
    if (const MapFloor* floor = FloorCtr.GetFloor(CurFloorId)) FloorIndex = floor->FloorIndex;
    Map.FocusCenter(0.5f, true);
    FinishEntry(::MapState::Normal, callback);
}

// The parameters are taken by value because the routine goes on after its caller has returned.
engine::Routine GameMgr::StartEnterWorldMap(GameSceneParam param, BoolCallback callback) {
    co_await engine::NextFrame{};
    ClearScene();

    co_await engine::NextFrame{};
    WorldSceneCtr.Show();

    co_await engine::NextFrame{};
    const auto& layers = param.StageParam.Layers;
    // Just the first boss layer is used. Without one the arena gets no boss and no party, yet the
    // entry still finishes and calls back with true.
    if (const auto hall = std::ranges::find(layers, FloorType::Boss, &GameLayerParam::Type); hall != layers.end()) {
        EnemyCtr.GenerateEnemys(*hall, ArenaBossY);
        HeroCtr.GenerateHero(param.Heros, hall->Id, ArenaPartyY);
    }

    co_await engine::NextFrame{};
    FinishEntry(::MapState::WorldBoss, callback);
}

void GameMgr::FinishEntry(::MapState state, const BoolCallback& callback) {
    // The handle is emptied first, since OnNextLayer would put the replies below back in the queue
    // while the entry counts as running.
    entry = {};
    // If the main window is not up yet, the scene stays at rest until OnMainUIShown sets it to
    // Run.
    if (BattleHud::I().IsMainShown()) _scenceState = ScenceState::Run;
    MapState = state;
    Map.ResetRootZOrder(state == ::MapState::WorldBoss);
    // Replayed after MapState is set, because OnNextLayer ignores replies while it is None. The
    // exchange gives the loop a list of its own: a reply may lead to EnterMap, which clears
    // earlyReplies.
    for (const GameStageParam& reply : std::exchange(earlyReplies, {})) OnNextLayer(reply);
    if (callback) callback(true);
    Raise(GameEvent::UIUpdateMap);
    Raise(GameEvent::OnEnemyStateChange);
}

void GameMgr::Clear() {
    // Stopped first, or its next step would build a map into the cleared scene.
    entry.Stop();
    ClearScene();
}

// Leaves WorldSpeed and WorldState alone, because EnterMap has set them for the new map before
// this runs.
void GameMgr::ClearScene() {
    _scenceState = ScenceState::None;
    GoblinCtr.Clear();
    EnemyCtr.Clear();
    HeroCtr.Clear();
    Map.Clear();
    BulletCtr.Clear();
    EffectCtr.Clear();
    DPSCtr.Clear();
    FloorCtr.Clear();
    SkipDoorCtr.Clear();
    WorldSceneCtr.Clear();
    CameraCtr::I().Reset();

    HeroInitLayer = 0;
    waitBossTimer = 0;
    BossState = ::BossState::None;
    MapState = ::MapState::None;
    FloorIndex = 1;
    // A request from the old map may never be answered now, and must not keep the new party
    // waiting.
    _nextLayerBack = true;
}

void GameMgr::OnMainUIShown() {
    FloorCtr.OnUIInit();
    // During an entry the map is not ready, so FinishEntry makes this change instead. A frozen
    // scene waits for OnSkillPreEnd.
    if (!entry.Running() && !Frozen()) _scenceState = ScenceState::Run;
    FireBaseSDK::I().LogEvent(RecordEvent::ShowMainScene);
}

// ---- The frame

void GameMgr::Update() {
    // Relies on the order of the enum: None, Init, Frozen and WaitRevive stop the whole tick,
    // while Run and WaitResult let it through.
    if (_scenceState < ScenceState::Run) return;

    const float frameTime = engine::Time::I().SmoothDelta();
    // Counted in unscaled time, so a faster game does not accept more taps.
    if (_clickTimer > 0) _clickTimer -= frameTime;
    // A frame of 0.02 at speed 10 and time scale 0.5 gives a step of 0.1.
    const float dt = frameTime * WorldSpeed * _timeScale;

    if (waitBossTimer > 0) {
        // Uses the scaled step, so the pause is shorter at high speed. Only the party's tick is
        // skipped; bullets, enemies and effects go on.
        waitBossTimer -= dt;
    } else {
        HeroCtr.Update(dt);
    }
    BulletCtr.Update(dt);
    EnemyCtr.Update(dt);
    if (MapState == ::MapState::Normal) {
        Map.FocusCenter(0, false);
        FloorCtr.Update(dt);
        KeepNearOrigin();
    }
    EffectCtr.Update(dt);
    GoblinCtr.Update(dt);
    DPSCtr.Update(dt);
    SkipDoorCtr.Update(dt);

    // The hero gets new orders only in Run, so not in WaitResult, and not while a skip door is
    // busy or a boss is on its way out.
    if (!IsRuning() || !HeroAI || !SkipDoorCtr.ActionOver() || BossState == ::BossState::Runing) return;
    const HeroEntity* hero = HeroCtr.Hero();
    if (hero && hero->NeedCheckAutoMove()) MapState == ::MapState::WorldBoss ? UpdateWorldTarget() : CheckTarget();
}

// Needs a hero; Update has checked for one.
void GameMgr::CheckTarget() {
    if (!_nextLayerBack) return;
    HeroEntity& hero = *HeroCtr.Hero();
    if (EnemyEntity* enemy = GetNextTarget(false)) return hero.MoveToEnemy(*enemy);

    const MapFloor* floor = FloorCtr.GetFloor(CurFloorId);
    if (!floor) return;
    // An empty boss or skip floor leads to a door if there is one. Without a door, a skip floor is
    // simply completed, while a boss floor sets WaitNewStage, which OnMoveFloor picks up on
    // arrival.
    if (floor->IsBoss || floor->FloorType == FloorType::Skip) {
        MapState = ::MapState::WaitSkip;
        if (EnemyEntity* door = EnemyCtr.GetSkipEnemy(CurFloorId)) return hero.AutoMoveToSkipEnemey(*door);
        if (!floor->IsBoss) return RequestNextFloor(true);
        MapState = ::MapState::WaitNewStage;
        FloorCtr.ClearBossLayer();
    }
    CheckScorePop();
    // An ordinary floor passes true. A boss floor passes false only when its boss has run away.
    RequestNextFloor(!floor->IsBoss || BossState != ::BossState::RunAway);
}

void GameMgr::UpdateWorldTarget() {
    if (EnemyEntity* boss = GetWorldBoss(); boss && boss->Alive()) HeroCtr.Hero()->MoveToEnemy(*boss);
}

// A map can last for days. Every thousand floors or so, while the hero is on a stair and nobody is fighting, all of it
// is lifted back to the origin. Effects that are in the air just then end out of sight.
void GameMgr::KeepNearOrigin() {
    // The parts shifted below must all move by the same amount, or they would come apart. Anything
    // new that keeps its own height in the map has to be shifted here too.
    if (Map.Position().y < FarFromOrigin || Map.Scrolling() || !HeroCtr.Hero()->OnStair) return;
    FloorCtr.ShiftY(FarFromOrigin);
    HeroCtr.ShiftY(FarFromOrigin);
    EnemyCtr.ShiftY(FarFromOrigin);
    GoblinCtr.ShiftY(FarFromOrigin);
    BattleHud::I().ClearOverlay();
    Map.ShiftY(FarFromOrigin);
    if (PetEntity* pet = HeroCtr.Pet()) pet->BindAtkProgress();
}

// ---- Taps

void GameMgr::ClickScene(bool showEffect) {
    if (_clickTimer > 0) return;
    _clickTimer = MapConfig::ClickInterval;
    if (showEffect) MoveScene();
    ClickAtScreenPos(engine::Input::I().Pointer() + FingerOffset, false, showEffect);
}

void GameMgr::ClickAtScreenPos(engine::Vec2 pos, bool isWorldPos, bool showEffect) {
    if (!IsRuning() || UiPort::I().CheckUIOpen(UIId::RebornEffectUI)) return;
    if (!isWorldPos) pos = CameraCtr::Main().ScreenToWorld(pos);
    if (showEffect) {
        EffectCtr.AddClickEffect(pos);
    } else {
        // A tap on the panel below: whatever it drops should fall in the scene.
        pos.y += MapUtil::ScreenHalfH;
    }
    // The rules get the height relative to the map root: a tap at 1 with the map at 100 is sent as
    // -99.
    ActionUtil::PlayerTap({pos.x, pos.y - Map.Position().y});
    HeroCtr.ClickScene();
}

void GameMgr::MoveScene() { BattleHud::I().OnDropCoinTouch(engine::Input::I().Pointer()); }

// Goes straight to ClickAtScreenPos, so _clickTimer does not limit it. The point stays 1.5 from
// either side: with a half width of 5, x lies between -3.5 and 3.5.
void GameMgr::ItemClickScene() {
    if (WorldState != WorldBattleState::None) return;
    const float x = Util::RandomFloat(1.5f - MapUtil::ScreenHalfW, MapUtil::ScreenHalfW - 1.5f);
    const float y = Util::RandomFloat(BattleHud::I().PropertyUIPosY() + 1, MapUtil::ScreenHalfH - 4);
    ClickAtScreenPos({x, y}, true, true);
}

// Strikes without reporting a tap to the rules.
void GameMgr::MakeHeroAttack() {
    if (IsRuning()) HeroCtr.ClickScene();
}

// ---- Targets and damage

void GameMgr::SetAtkTarget(EnemyEntity& target) {
    EnemyCtr.Target = &target;
    // This event is also raised without a payload, by FinishEntry and OnNextLayer, so a listener
    // has to accept both forms.
    Raise(GameEvent::OnEnemyStateChange, target.Ref());
}

bool GameMgr::TargetAlive() const { return EnemyCtr.Target && EnemyCtr.Target->CanAttack(); }

EnemyEntity* GameMgr::GetNextTarget(bool loopFind) {
    EnemyEntity* found = EnemyCtr.GetNextTarget(CurFloorId, loopFind);
    if (loopFind) EnemyCtr.NextTarget = found;
    return found;
}

// Overwrites NextTarget even when no boss is found.
EnemyEntity* GameMgr::GetWorldBoss() { return EnemyCtr.NextTarget = EnemyCtr.GetWorldBoss(); }

// Checked on arrival, so a hit that lands during a freeze or a revive is lost.
bool GameMgr::Lands(const BullectParam& param) const { return IsRuning() && param.hero && param.damage > 0; }

void GameMgr::Attack(const BullectParam& param) {
    if (!Lands(param)) return;
    // With no target the damage is dealt to nobody, but its figure is still shown.
    if (EnemyCtr.Target) EnemyCtr.Target->BeAttack(param.hero.Get(), param.damage, param.splitSkill);

    const EntityType attacker = param.hero->EntityType;
    const HurtSource source = attacker == EntityType::Partner ? HurtSource::PartnerAtk
                              : attacker == EntityType::Pet   ? HurtSource::PetAtk
                                                              : HurtSource::HeroAtk;
    EffectCtr.ShowDamage(param.to, param.damage, source, param.crit, param.isWorldBoss, param.isBoss);
    if (param.atkRes.empty()) return;
    if (attacker == EntityType::Pet) EffectCtr.AddPetAtkEffect(param);
    if (attacker == EntityType::Partner) EffectCtr.AddPartnerAtkEffect(param);
}

// Strikes the floor named in the shot, whatever the current target or floor.
void GameMgr::AttckFloorEnemy(const BullectParam& param) {
    if (!Lands(param)) return;
    for (EnemyEntity* enemy : EnemyCtr.GetEnemysByFloor(param.toFloorId)) enemy->BeAttackByPartnerSkill(param);
}

// ---- From floor to floor

void GameMgr::RequestNextFloor(bool killBoss) {
    // Cleared before the call: if the answer came back within CompleteFloor, clearing it
    // afterwards would undo the true set by OnNextLayer and leave the hero standing.
    _nextLayerBack = false;
    ActionUtil::CompleteFloor(CurFloorId, killBoss);
}

void GameMgr::OnNextLayer(const GameStageParam& data) {
    if (entry.Running()) return earlyReplies.push_back(data);
    // It answers for a map that is gone.
    if (MapState == ::MapState::None || MapState == ::MapState::WorldBoss) return;

    FloorCtr.OnNextLayerRep(data);
    // News about the floor the party is already on refreshes the enemies and does not release the
    // waiting hero.
    if (data.CurLayer == CurFloorId) return Raise(GameEvent::OnEnemyStateChange);

    // From floor 7 the party can walk only to 8. An answer of 6 or 9, or a floor that is not
    // built, enters the map afresh.
    const MapFloor* floor = FloorCtr.GetFloor(data.CurLayer);
    // The rules are somewhere that the party cannot walk to. Waiting would not help.
    if (!floor || data.CurLayer != CurFloorId + 1) return EnterMap(GameParamFormatter::PrepareForGame());

    CurFloorId = data.CurLayer;
    FloorIndex = floor->FloorIndex;
    if (floor->IsBoss) {
        FloorCtr.ResetBossLayerPosition(*floor, 0.5f);
        // Any state but Normal stops Update from centring the map, which would fight with this
        // scroll.
        if (Map.Scrolling()) MapState = ::MapState::AttackBoss;
    }
    HeroCtr.MoveToFloor(*floor);
    _nextLayerBack = true;
}

void GameMgr::OnMoveFloor(int floorId) {
    GameEventCtr.OnFirstOpe(FirstOpeType::ArriveFloor, floorId);
    HeroCtr.SetPartnerNewStage();
    // At a high speed he may have taken the whole stair in one step.
    if (MapState == ::MapState::Normal) Map.FocusCenter(0, true);
    if (MapState != ::MapState::WaitNewStage) return;

    // Whole tens of speed shorten the move: speed 1 gives 1, speed 10 gives 2, and speed 25 gives
    // 3, which cuts the 1.5 scroll to 0.5.
    const int haste = static_cast<int>(WorldSpeed) / 10 + 1;
    Map.FocusCenter(1.5f / static_cast<float>(haste), true);
    // When nothing needs scrolling, the map returns to Normal at once.
    MapState = Map.Scrolling() ? ::MapState::WaitNewStage : ::MapState::Normal;
    engine::After(&FloorCtr, 0.5f / static_cast<float>(haste),
                  [this, floorId] { FloorCtr.PlayStageAction(floorId, 2); });
}

void GameMgr::OnTargetDead(EnemyEntity& target) {
    const HeroEntity* hero = HeroCtr.Hero();
    // ShowCrazy comes last so that it is called only for a boss that died on the hero's own floor.
    if (target.IsBoss() && hero && hero->FloorId == target.FloorId && FloorCtr.ShowCrazy())
        waitBossTimer = CalcUtil::I().WaitBossTime;
    HeroCtr.OnEnemyDead(target);
}

void GameMgr::CheckScorePop() {
    const Calculation& calc = Calculation::I();
    // Asks only at the furthest stage reached, not when an earlier one is replayed.
    if (calc.HistoryStage() > calc.CurrentStage()) return;
    // Compared as a whole list, so a setting of {3, 5} matches stage 3, floor 5 and nothing else.
    const std::vector here{calc.CurrentStage(), calc.CurrentFloor()};
    const GameConfig& config = GameConfig::I();
    if (here != config.ShowScoreStage1 && here != config.ShowScoreStage2) return;
    // Without a store page to visit, the reward could not be earned.
    if (!GameConfig::IsSetUp(config.GP_URL)) return;
    if (!PlayerUtil::I().GetComp<CompGuide>()->GetReceiveReward())
        UiPort::I().ShowUI(UIId::ScorePop, ScorePopParam{.isGuide = true});
}

void GameMgr::OnWorldBossOver() {
    // Hits and taps are refused from here on, but Update keeps the figures moving.
    _scenceState = ScenceState::WaitResult;
    WorldState = WorldBattleState::Settlement;
}

// ---- Speed, and the pause for a companion's skill

void GameMgr::OnSpeedChange(float speed) {
    if (IsReviving() || WorldState != WorldBattleState::None) return;
    WorldSpeed = speed;
    ApplyFigureSpeed();
}

// Multiplies with WorldSpeed and does not replace it: speed 4 at scale 0.25 animates at 1.
void GameMgr::SetTimeScale(float scale) {
    _timeScale = scale;
    ApplyFigureSpeed();
}

// A frozen scene stays so; it takes up the new speed as it thaws.
void GameMgr::ApplyFigureSpeed() {
    if (Frozen()) return;
    EnemyCtr.UpdateSpeed(FigureSpeed());
    HeroCtr.UpdateSpeed(FigureSpeed());
    GoblinCtr.UpdateSpeed(FigureSpeed());
}

void GameMgr::OnSkillStart(PartnerEntity& partner) {
    _scenceState = ScenceState::Frozen;
    skillPartner = PartnerRef::WhileActive(&partner);
    partner.SetVisible(false);
    HeroCtr.Frozen(partner);
    // Zero is passed directly because ApplyFigureSpeed returns early in a frozen scene.
    EnemyCtr.UpdateSpeed(0);
    GoblinCtr.UpdateSpeed(0);
    Raise(GameEvent::PartnerSkillStart, skillPartner);
}

void GameMgr::OnSkillPreEnd(PartnerEntity& partner, bool visible) {
    // A late call from another companion, or a second one from the same, ends here.
    if (skillPartner != &partner) return;
    skillPartner = {};
    // A revive or a new map may have begun meanwhile.
    if (Frozen()) _scenceState = ScenceState::Run;
    partner.SetVisible(visible);
    partner.effectComp.HideSkillStartEffect();
    // Has to follow the change of state above; in a scene still frozen it would do nothing and the
    // figures would stay at 0.
    ApplyFigureSpeed();
    Raise(GameEvent::PartnerSkillPreEnd);
}
