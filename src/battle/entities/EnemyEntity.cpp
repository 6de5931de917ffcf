/*
 * Runs a monster from Spawn to Recycle: Update paces it about until the hero engages it, and hits
 * turn into flinches, flights and death. Direct blows come in through BeAttack, while skills,
 * buffs and delayed shots meet in BeAttackBySkill; both lead a living monster to React, which
 * picks the next State. The _buffs map holds its afflictions, and its Monk entry is what marks a
 * flight. Flights and death leaps share leap and leapStart, so a flight has to be ended before a
 * death leap begins. Animation and tween callbacks finish what many of the methods start.
 */
#include "battle/entities/EnemyEntity.h"

#include <utility>

#include "actions/ActionUtil.h"
#include "battle/director/CameraCtr.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/effects/FireBallEffect.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapScene.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/SpineFactory.h"
#include "core/Util.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/stage/CalcStage.h"
#include "tables/StageTables.h"

namespace {

constexpr float PaceSpeed = 0.2f;
constexpr float DeathSeconds = 0.5f, DeathAlpha = 0.3f;
// A split shot kills a monster that has no more than this share of its hit points left.
constexpr double SplitShare = 0.1;
constexpr int StagesPerVerdict = 5;

GameMgr& Game() { return GameMgr::I(); }

// The popup is tied to the stage number: with 5 stages per verdict it opens on stage 10 but stays
// away on stage 11, whether the boss was beaten or got away.
void ShowVerdict(bool won) {
    if (Calculation::I().CurrentStage() % StagesPerVerdict == 0) UiPort::I().ShowUI(UIId::ClearancePop, won);
}

HurtSource SourceOf(DiamondSkillType type) {
    switch (type) {
        case DiamondSkillType::IceWall: return HurtSource::IceWall;
        case DiamondSkillType::Envenom: return HurtSource::Envenom;
        case DiamondSkillType::Bomb: return HurtSource::Bomb;
        default: return HurtSource::None;
    }
}

}  // namespace

// The hurt box is read from the skeleton, so the base class has to be built first. The pacing
// distance is drawn once here and not in Spawn, so a pooled monster keeps it from one life to the
// next.
EnemyEntity::EnemyEntity(engine::Node* parent, std::string_view res)
    : BaseEntity(EntityType::Enemy, res, std::make_unique<SingleSpine>(parent, res)),
      hpPrpgress(SpineNode()),
      hurtRect(SpineFactory::ParseSpineRect(Skeleton(), "hurt", "hurt")),
      radMove(Util::RandomFloat(0.2f, 0.5f)) {}

// Resets what the last life left behind. Buffs, the pending hit and the bar are not touched here,
// because Recycle has already cleared them.
void EnemyEntity::Spawn(const GameMonsterParam& record) {
    param = record;
    HP = record.Hp;
    State = MonsterState::Idle;
    isAtkTarget = SkillHurt = playedCrazy = false;
    moveDis = idleTime = 0;
    SetShadeScale(IsBoss() ? 2 : 1);
    Idle();
    if (IsBoss() && !IsWorldBoss() && Game().FloorCtr.IsBigBoss()) effectComp.ShowBossEffect();
}

void EnemyEntity::OnLanguageChange() {
    // The generic lambda takes a row of either table. A missing row leaves the present name in
    // place.
    const auto rename = [this](const auto* row) {
        if (row) param.Name = row->Name();
    };
    IsBoss() ? rename(StageLogic::GetBossConfig(TableId())) : rename(StageLogic::GetMonsterConfig(TableId()));
}

// The floor is told first, while the monster still has its record and buffs. For a boss this also
// undoes the camera focus and slow motion of SetDeadPath and the HeroAI lock of PlayCrazy. The
// hand-over to the factory has to stay last, since from then on the entity can be given out again.
void EnemyEntity::Recycle() {
    Game().FloorCtr.OnEnemyDead(*this);
    BaseEntity::Recycle();
    _buffs.clear();
    cacheDamage.reset();
    hpPrpgress.Hide();
    if (IsBoss()) {
        CameraCtr::I().Restore();
        Game().SetTimeScale(1);
        Game().HeroAI = true;
    }
    EntityFactory::I().Recycle(*this);
}

void EnemyEntity::ShiftY(float by) {
    BaseEntity::ShiftY(by);
    // A running leap sets its position from leapStart at each step. If the map shifted the body
    // alone, the next step would pull it back to the old height.
    leapStart.y += by;
}

bool EnemyEntity::CanTrace() const {
    // Relies on the order of MonsterState. A monster hit by a skill before the hero arrives stays
    // a valid goal, although its state lies beyond IdleToBeAtack.
    return Alive() && (State < MonsterState::IdleToBeAtack || State == MonsterState::BeAttackBySkill);
}

bool EnemyEntity::IsBossSpecialState() const {
    return State == MonsterState::BossToCrazy || State == MonsterState::Crazy;
}

// ---- The frame

void EnemyEntity::Update(float dt) {
    // A time scale of zero freezes the whole frame, including the pending hit and the bar. Doors
    // and the dead still get those two updates, but they never walk.
    if (TimeScale() <= 0) return;
    UpdateCacheDamage(dt);
    hpPrpgress.Update(dt);
    if (IsDoor() || !Alive()) return;
    if (State == MonsterState::RunAway) return UpdateRunOut(dt);
    if (State < MonsterState::IdleToBeAtack && !playedCrazy) Pace(dt);
}

void EnemyEntity::Pace(float dt) {
    if (idleTime > 0) {
        idleTime -= dt;
        if (idleTime <= 0) SetDicrection(MapUtil::ReverseDir(CurDirection));
        return;
    }
    // The last step is cut to what is left of the leg. A long frame would otherwise carry it past
    // the end, and the legs would no longer cancel out.
    const float step = std::min(PaceSpeed * dt, radMove - moveDis);
    MoveByX(Facing() * step);
    moveDis += PaceSpeed * dt;
    if (moveDis < radMove) return;
    moveDis = 0;
    idleTime = Util::RandomFloat(0.5f, 1.5f);
    Idle();
}

// An escape ends without the death animation: once the boss is 1.5 past the scene its HP is set to
// zero by hand. The door place is given 2 units inside the screen edge it left by, because its own
// position is out of sight.
void EnemyEntity::UpdateRunOut(float dt) {
    MoveByX(Facing() * MapConfig::BossRunAwaySpeed * dt);
    if (InScene(1.5f)) return;
    HP = 0;
    AfterDead({Facing() * (MapUtil::ScreenHalfW - 2), Position().y});
    Game().BossState = BossState::RunAway;
}

void EnemyEntity::UpdateCacheDamage(float dt) {
    // The countdown happens inside the condition, so it runs only while a hit is pending.
    if (!cacheDamage || (cacheDamage->delay -= dt) > 0) return;
    // The slot is emptied before the hit lands, so the same hit can't land twice. The shooter is
    // held weakly and may be gone by now; React then turns to the main hero instead.
    const PendingHit hit = *std::exchange(cacheDamage, {});
    BeAttackBySkill(hit.hero.Get(), hit.damage, HurtSource::SuitSkillAtk, hit.crit);
}

void EnemyEntity::OnDirectionChanged() { hpPrpgress.UpdateScale(SpineNode()->scale.x); }

void EnemyEntity::OnAnimationEnd(const std::string& name) {
    if (name == MapConfig::AniBeAttack) {
        // The skill flinch lasts as long as its animation. A monster already chosen as the target
        // goes on to BeAttack, others fall back to Idle and may pace again.
        if (State == MonsterState::BeAttackBySkill) State = isAtkTarget ? MonsterState::BeAttack : MonsterState::Idle;
        Idle();
    } else if (name == MapConfig::AniCrazy) {
        playedCrazy = true;
        Game().HeroAI = true;
        StartBossFight();
        Idle();
    } else if (name == "open") {
        // The opening plays once, then the open door loops, and only now is the door reported as
        // open.
        Play("open0", true);
        Game().SkipDoorCtr.OnSkipEnemyOpend(*this);
    } else if (name == MapConfig::AniDead && (Type() == MonsterType::Chest || Type() == MonsterType::MpMonster)) {
        // Chests and MpMonsters make no death leap, so this fade is what brings them to Dead.
        FadeTo(DeathAlpha, DeathSeconds).OnComplete([this] { State = MonsterState::Dead; });
    }
}

// ---- Hits

void EnemyEntity::BeAttack(BaseEntity* hero, BigNumber damage, bool splitSkill) {
    if (!Alive() || !Engaged()) return;
    ReportHit(hero);
    // The share is taken before the damage is applied. With 1000 hit points at most, a monster
    // with 100 left dies whatever the damage, while one with 150 left just takes the normal hit.
    // Bosses are exempt.
    if (splitSkill && !IsBoss() && HP / MaxHp() <= SplitShare) {
        HP = 0;
        hero->effectComp.PlayCoinEffect();
        Game().EffectCtr.AddFireGunKillEffect(Position());
        return React(hero, SuitSkillType::FireGun);
    }
    LoseHp(damage);
    React(hero, SuitSkillType::None);
}

// A null hero, or an attacker that isn't a Hero entity, is reported as not being the player.
void EnemyEntity::ReportHit(const BaseEntity* hero) const {
    const bool isPlayer = hero && hero->EntityType == EntityType::Hero;
    Calculation::I().CharactorAttackOnce(Identity(), Type(), Position(), isPlayer);
}

void EnemyEntity::BeAttackBySkill(const BaseEntity* hero, BigNumber damage, HurtSource source, bool crit) {
    if (damage <= 0) return;
    // Poison takes a share of the hit points, so there is nothing for a bonus to multiply.
    if (source != HurtSource::Envenom) damage *= SkillBonus();
    if (Alive()) TakeSkillHit(hero, damage);
    // Comes after the hit and outside the Alive check, so a blow on a monster that is already dead
    // still shows its number, with the bonus included.
    Game().EffectCtr.ShowDamage(ShowDamagePosition(), damage, source, crit, IsWorldBoss(), IsBoss());
}

BigNumber EnemyEntity::SkillBonus() const {
    return Calculation::I().GetStatBonus(IsBoss() ? BonusType::DamageBoss : BonusType::DamageMinion);
}

void EnemyEntity::TakeSkillHit(const BaseEntity* hero, BigNumber damage) {
    LoseHp(damage);
    React(hero, SuitSkillType::None);
}

// Hit points stop at zero: 30 left and a hit of 50 give an empty BigNumber, not -20. While
// BossUnDead is set a boss loses nothing, yet React still follows, so it flinches all the same.
void EnemyEntity::LoseHp(BigNumber damage) {
    if (!(IsBoss() && Calculation::I().BossUnDead)) HP = HP > damage ? HP - damage : BigNumber();
}

void EnemyEntity::React(const BaseEntity* hero, SuitSkillType killType) {
    // Nothing short of death stops an entrance or an escape.
    const bool flinches = !IsBossSpecialState() && State != MonsterState::RunAway;
    if (flinches) {
        // BeAttack counts as engaged, so the Engaged test two lines below gives the same answer as
        // this one. If the hit was deadly, RunDeadAction replaces this state.
        State = Engaged() ? MonsterState::BeAttack : MonsterState::BeAttackBySkill;
        if (!hero) hero = HeroEntity::MainHero();
        // Those who shoot from the floor above do not turn its head.
        if (Engaged() && hero && hero->FloorId == FloorId) Face(*hero);
    }
    if (!Alive()) {
        // A flying monster gets no flinch animation, since its body is held on a fixed frame until
        // it lands.
        RunDeadAction(killType);
    } else if (flinches && !IsFlying()) {
        Play(MapConfig::AniBeAttack);
    }
    DispatchBeAttack();
}

void EnemyEntity::DispatchBeAttack() {
    hpPrpgress.ShowProgress((HP / MaxHp()).ToDouble());
    if (Game().EnemyCtr.NearestTarget() == this) Announce();
}

void EnemyEntity::Announce() { BEventMgr::I().dispatchEvent(GameEvent::OnEnemyStateChange, Ref()); }

void EnemyEntity::BeAttackByFireBall(FireBallEffect& ball, bool checkPos) {
    // With checkPos the ball has to be within 0.5 of the monster, measured along x only.
    if (!ball.CanDamage(Identity()) || (checkPos && std::abs(ball.Position().x - Position().x) > 0.5f)) return;
    ball.AttackEnemy(Identity());
    HeroEntity::MainHero()->CheckFireDamage(ball.Damage(), *this);
}

void EnemyEntity::BeAttackByPartnerSkill(const BullectParam& shot) {
    // ArrowDamageSpeed works as seconds per unit of distance: at a factor of 0.1, a shot from 4
    // units away lands after 0.4 seconds.
    const float delay = std::abs(shot.from.x - Position().x) * CalcUtil::I().ArrowDamageSpeed;
    cacheDamage = {shot.hero, shot.damage, shot.crit, delay};
}

void EnemyEntity::BeAttackByBuff(BigNumber damage, DiamondSkillType type) {
    PlayAffliction(type);
    BeAttackBySkill(nullptr, damage.Round(), SourceOf(type), false);
}

void EnemyEntity::BeAttackByMonk(const BaseEntity& partner) {
    BeAttackBySkill(&partner, partner.ShootData->damage, HurtSource::PartnerAtk, partner.ShootData->crit);
    // Tested after the damage, as the blow may have killed it. A boss making its entrance isn't
    // engaged and so stays on the ground.
    if (Alive() && Engaged() && !IsFlying()) RunFlyAction();
}

void EnemyEntity::BeAttackByDarkMaster() {
    effectComp.PlayLaoLongEffect(IsBoss() ? CalcUtil::I().BossLaoLongScale : CalcUtil::I().NormalLaoLongScale);
    // A monster caught in mid-air hangs there until RemoveLaoLongEffect lets the flight go on.
    leap.Pause();
    // In case the orb never comes.
    engine::After(this, 3, [this] { RemoveLaoLongEffect(); });
}

void EnemyEntity::RemoveLaoLongEffect() {
    effectComp.HideLaoLongEffect();
    leap.Resume();
}

// ---- Afflictions

engine::Vec2 EnemyEntity::HurtPosition() const { return {0, hurtRect.height * Scale() / 2}; }

void EnemyEntity::PlayAffliction(DiamondSkillType type) {
    // A bomb is placed by position in the effect controller, so it gets the monster's position
    // added. The others hang on the monster and need only the offset from its feet.
    if (type == DiamondSkillType::Bomb) return Game().EffectCtr.AddBomb(Position() + HurtPosition(), false);
    effectComp.AddEffect(type, HurtPosition(), IsBoss() ? 2 : 1);
}

void EnemyEntity::AddBuff(const DiamondSkillParam& data) {
    if (!Alive()) return;
    // The cast works because both enums begin with the same skills in the same order. The lookup
    // creates the entry if there is none yet.
    EnemyBuffParam& buff = _buffs[static_cast<DeBuffSkillType>(data.skillType)];
    buff.damage = data.damage;
    // The value counts the doses, up to range, and each dose takes a share of the hit points left.
    // With 1000 hit points, a share of 0.1 and a range of 3, the doses take 100, 90 and 81; a
    // fourth only refreshes buff.damage.
    if (data.skillType == DiamondSkillType::Envenom && buff.value < data.range) {
        ++buff.value;
        BeAttackByBuff(HP * data.hpPercent, data.skillType);
    } else if (data.skillType == DiamondSkillType::Palsy) {
        PlayAffliction(data.skillType);
        Announce();
    } else if (data.skillType == DiamondSkillType::Bomb) {
        buff.value = data.range;
        Announce();
    }
}

void EnemyEntity::AddSuitSkill(DeBuffSkillType type) {
    // An entry that already exists keeps its values.
    if (Alive()) _buffs.try_emplace(type);
}

void EnemyEntity::Active() {
    if (_buffs.erase(DeBuffSkillType::Palsy) == 0) return;
    effectComp.HideEffect(DiamondSkillType::Palsy);
    Announce();
}

// ---- In the air

// Both points are relative to where it stands.
engine::Tween EnemyEntity::Leap(engine::Vec2 peak, engine::Vec2 landing, float seconds) {
    // The offsets are added to leapStart at every step, so it must be set before the leap starts.
    // Keeping the tween in leap lets others pause or kill it.
    return leap = engine::TweenPath(this, {{}, peak, landing}, seconds,
                                    [this](engine::Vec2 offset) { SetPosition(leapStart + offset); });
}

void EnemyEntity::RunFlyAction() {
    AddSuitSkill(DeBuffSkillType::Monk);
    spineComp->PlayFixedFrame(MapConfig::AniBeAttack, 2);
    // The flight keeps pace with the game: at a WorldSpeed of 2 it lasts 0.5 seconds and is at its
    // top after 0.25.
    const float seconds = 1 / Game().WorldSpeed;
    engine::After(this, seconds / 2, [this] {
        // Death or an escape may have ended the flight before this fires.
        if (IsFlying()) Game().HeroCtr.OnEnemyFlyTop();
    });
    leapStart = Position();
    Leap({0, 0.5f}, {}, seconds).OnComplete([this] { OnFlyEnd(); });
    Announce();
}

void EnemyEntity::OnFlyEnd() {
    EndFlight();
    Idle();
}

void EnemyEntity::EndFlight() {
    // Callers use this on grounded monsters too. Without the early return they would be thrown
    // back to a leapStart from some earlier leap.
    if (_buffs.erase(DeBuffSkillType::Monk) == 0) return;
    // The tween has to die before the position is set, or its next step would lift the monster
    // again.
    leap.Kill();
    effectComp.HideLaoLongEffect();
    SetPosition(leapStart);
    SetTimeScale(Game().FigureSpeed());
    Announce();
}

// ---- Cues

void EnemyEntity::BeSelect() {
    State = MonsterState::IdleToBeAtack;
    isAtkTarget = true;
    Idle();
}

void EnemyEntity::FaceToHero() {
    if (!Engaged() || IsFlying()) return;
    State = MonsterState::BeAttack;
    Face(*HeroEntity::MainHero());
    Idle();
}

void EnemyEntity::PlayCrazy() {
    State = MonsterState::Crazy;
    Face(*HeroEntity::MainHero());
    Play(MapConfig::AniCrazy);
    // The hero stands still until the entrance animation ends and OnAnimationEnd gives HeroAI
    // back.
    Game().HeroAI = false;
    Game().HeroCtr.Pause();
}

void EnemyEntity::StartBossFight() {
    // This state sorts below IdleToBeAtack, so the hero can walk up to the boss; playedCrazy keeps
    // it from pacing meanwhile.
    State = MonsterState::BossBeSelect;
    Game().SetAtkTarget(*this);
    Calculation::I().Stage.ActiveBoss();
}

void EnemyEntity::RunAway() {
    if (!CanAttack() || IsWorldBoss()) return;
    // It has to be on the ground before it runs, or the leap would go on setting its position.
    EndFlight();
    isAtkTarget = true;
    State = MonsterState::RunAway;
    Game().BossState = BossState::Runing;
    effectComp.ShowRunAwayEffect();
    const MapFloor* floor = Game().FloorCtr.GetFloor(FloorId);
    // Runs against the floor's direction. If the floor is gone, it simply turns round.
    SetDicrection(MapUtil::ReverseDir(floor ? floor->Direction : CurDirection));
    if (Type() == MonsterType::ActivityBoss) Game().SkipDoorCtr.OnActivityBossDeadStart(*this);
    ShowVerdict(false);
    Announce();
}

void EnemyEntity::PlayOpenDoor() {
    State = MonsterState::DeadEffect;
    Play("open");
    Game().SkipDoorCtr.OnSkipEnemyDead(*this);
}

// ---- Death

void EnemyEntity::RunDeadAction(SuitSkillType killType) {
    // Lands it first, because SetDeadPath takes the present position as the start of the death
    // leap.
    EndFlight();
    State = MonsterState::DeadEffect;
    Game().OnTargetDead(*this);
    if (!IsWorldBoss()) ActionUtil::KillMonster(Identity(), Position(), killType);
    if (IsDoor()) return PlayOpenDoor();

    Play(MapConfig::AniDead);
    if (Type() == MonsterType::Chest || Type() == MonsterType::MpMonster) return;
    SetDeadPath();
    CheckDeadBuff();
    // Chests, MpMonsters and doors have returned by now, so they neither set off a bomb nor count
    // as the first kill.
    if (!IsBoss()) return Game().GameEventCtr.OnFirstOpe(FirstOpeType::FirstKill, FloorId);

    Game().BossState = BossState::Dead;
    if (Type() == MonsterType::Boss) ShowVerdict(true);
    if (Type() == MonsterType::ActivityBoss) Game().SkipDoorCtr.OnActivityBossDeadStart(*this);
    if (IsWorldBoss()) BEventMgr::I().dispatchEvent(GameEvent::WorldBossOver, Ref());
}

void EnemyEntity::SetDeadPath() {
    float pace = 1;
    if (IsBoss() && Game().FloorCtr.ShowCrazy()) {
        // The same pace slows the game and stretches the leap and fade: at 0.5 they are given 1
        // second instead of 0.5. Recycle sets the speed back.
        pace = CalcUtil::I().BossDeadTimeScale;
        CameraCtr::I().FocusTo(Position() + Game().Map.Position().XY());
        Game().SetTimeScale(pace);
    }
    // It is thrown backwards: facing right, it peaks at (-0.25, 1) and comes down at (-0.5, 0)
    // from where it stood.
    const float back = -Facing() * 0.5f;
    leapStart = Position();
    Leap({back / 2, 1}, {back, 0}, DeathSeconds / pace).OnComplete([this] { OnDeadActionOver(); });
    FadeTo(DeathAlpha, DeathSeconds / pace);
}

void EnemyEntity::CheckDeadBuff() {
    const auto bomb = _buffs.find(DeBuffSkillType::Bomb);
    if (bomb == _buffs.end()) return;
    Game().EffectCtr.AddBomb(Position() + HurtPosition(), true);
    Game().EnemyCtr.AttackByBombBuff(*this, bomb->second);
}

// A fallen monster passes the spot where it lies, a boss that ran off a spot inside the screen;
// only an ActivityBoss makes use of it.
void EnemyEntity::AfterDead(engine::Vec2 doorPlace) {
    State = MonsterState::Dead;
    if (Type() == MonsterType::ActivityBoss) Game().SkipDoorCtr.OnActivityBossDeadEnd(*this, doorPlace);
}
