/*
 * Drives the hero frame by frame and turns taps and skill requests into strokes and damage. Update
 * picks one errand at a time, and its helpers report arrivals to GameMgr and SkipDoorCtr. State
 * tells what his arms do and Moving whether his legs run, so he can walk on while he strikes.
 * Unless something cuts it short, an attack lasts until OnAnimationEnd puts State back to Idle,
 * and during a striking skill OnAnimationEvent opens and closes the span in which the blade is
 * out. SkillCtr.curCfg has to be set whenever State is SkillAttack, since it is then read without
 * a check.
 */
#include "battle/entities/HeroEntity.h"

#include <utility>

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameEventCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/WorldBossEntity.h"
#include "battle/map/FloorCtr.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/SpineFactory.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/stage/RandomLogic.h"
#include "tables/HeroTables.h"
#include "tables/MusicLogic.h"

namespace {

GameMgr& Game() { return GameMgr::I(); }

}  // namespace

bool HeroSkillCtr::CanUseSkill(const TableActiveSkill& cfg) const { return !curCfg || curCfg->Instant || cfg.Instant; }

// A swing gives way to another swing or a striking skill but not to an instant one, and a running
// skill gives way only if it is itself instant. The last line leans on the order of HeroState:
// None to IdleToAtk may be interrupted, while BeAttack, BeControl and Dead may not.
bool HeroSkillCtr::CanStopAction(HeroState state, bool byInstantSkill) const {
    if (state == HeroState::Attack) return !byInstantSkill;
    if (state == HeroState::SkillAttack) return curCfg->Instant;
    return state < HeroState::Attack;
}

const HeroAtkActionParam& HeroSkillCtr::NextStroke() {
    // The exchange hands out the present index and stores the next: with three actions the strokes
    // go 0, 1, 2, 0. The same index is added to Attact1, so the sounds must follow it in the enum
    // in the order of the actions.
    const size_t stroke = std::exchange(atkIndex, (atkIndex + 1) % MapConfig::HeroAtkActions.size());
    MusicLogic::PlayMusicBountd(static_cast<MusicType>(static_cast<size_t>(MusicType::Attact1) + stroke));
    return MapConfig::HeroAtkActions[stroke];
}

HeroEntity* HeroEntity::MainHero() { return Game().HeroCtr.Hero(); }

HeroEntity::HeroEntity(engine::Node* parent, std::string_view res)
    : WalkingEntity(EntityType::Hero, res, std::make_unique<MainHeroSpine>(parent, res, *this)) {}

void HeroEntity::RefreshProperty(const GameHeroParam& param) {
    HeroData = param;
    HP = param.Hp;
}

void HeroEntity::Recycle() {
    WalkingEntity::Recycle();
    SkillCtr = {};
    State = HeroState::Idle;
    Moving = InSkilling = false;
    enemy = skipEnemy = {};
    EntityFactory::I().Recycle(*this);
}

void HeroEntity::Update(float dt) {
    Body().UpdateOffsetY(dt, Moving && !OnStair);
    if (!Game().HeroAI || State == HeroState::Dead) return;

    const float step = static_cast<float>(HeroData.Speed) * dt;
    // The order is a ranking: a planned path is walked to its end before any enemy is looked at,
    // an enemy comes before a skip door's monster, and the open door itself comes last.
    if (!PathOver()) {
        if (UpdatePath(step)) OnMoveFloorEnd();
    } else if (enemy) {
        UpdateEnemy(step);
    } else if (skipEnemy) {
        UpdateSkipEnmey(step);
    } else if (Game().SkipDoorCtr.State() == SkipDoorState::Opend) {
        MoveToSkipDoor(step);
    } else {
        TryToIdle();
    }
}

// ---- Standing and walking

void HeroEntity::Idle() {
    Moving = false;
    BaseEntity::Idle();
}

void HeroEntity::Pause() {
    EndSkill();
    State = HeroState::Idle;
    Idle();
    Body().UpdateOffsetY(0, false);
}

// Whatever his arms are doing, they finish it.
void HeroEntity::TryToIdle() {
    Moving = false;
    // This relies on the enum order too: from Attack onwards State is kept and only the legs stop.
    if (State > HeroState::IdleToAtk) return Body().LegPlay(false);
    State = Game().TargetAlive() ? HeroState::IdleToAtk : HeroState::Idle;
    Idle();
}

void HeroEntity::SetMoveStatus() {
    Moving = true;
    Game().SkipDoorCtr.OnTargetMoved(*this);
    // State stays as it is during a stroke, because the animation handlers need it to finish the
    // attack; Move would make them ignore the skill's events.
    if (Striking()) return Body().LegPlay(true);
    State = HeroState::Move;
    BaseEntity::SetMoveStatus();
}

void HeroEntity::OnMoveFloorEnd() {
    if (EnemyEntity* next = Game().GetNextTarget(true); next && next->IsBoss() && next->FloorId == FloorId) {
        if (Game().FloorCtr.ShowCrazy()) {
            next->State = MonsterState::BossToCrazy;
        } else {
            next->StartBossFight();
        }
    }
    Game().OnMoveFloor(FloorId);
}

void HeroEntity::MoveToEnemy(EnemyEntity& target) {
    enemy = target.Ref();
    // Bosses and flying monsters keep their own state, which UpdateEnemy may still have to read.
    if (!target.IsBoss() && !target.IsFlying()) target.State = MonsterState::Idle;
}

void HeroEntity::AutoMoveToSkipEnemey(EnemyEntity& door) { skipEnemy = door.Ref(); }

void HeroEntity::OnEnemyDead(const EnemyEntity& dead) {
    if (enemy == &dead) enemy = {};
}

void HeroEntity::ClickRunAway() {
    // Only a boss that has really turned to flee is let go.
    if (enemy && !enemy->CanAttack()) enemy = {};
    TryToIdle();
}

void HeroEntity::UpdateEnemy(float step) {
    if (!enemy->Alive()) enemy = {};
    // A dead enemy is forgotten, but a living one that cannot be traced is kept: he stands by and
    // goes on once CanTrace() holds again.
    if (!enemy || !enemy->CanTrace()) return TryToIdle();
    if (enemy->State == MonsterState::BossToCrazy || enemy->State == MonsterState::WorldBossWait)
        return CheckCrazyDistance(step);
    CheckFollowDistance(step);
}

void HeroEntity::CheckFollowDistance(float step) {
    const float distance = enemy->IsWorldBoss() ? MapConfig::FollowWorldBossDistance : MapConfig::FollowDistance;
    // He stops short of the enemy on the side he comes from: with the enemy at x 5 and a distance
    // of 2, a Facing() of 1 stops him at 3.
    if (Approach(step, enemy->Position().x - Facing() * distance)) SelectEnemy();
}

void HeroEntity::CheckCrazyDistance(float step) {
    if (!Approach(step, MapUtil::CrazyPositionX(CurDirection))) return;
    effectComp.ShowAlertEffect();
    auto* worldBoss = dynamic_cast<WorldBossEntity*>(enemy.Get());
    worldBoss ? worldBoss->MoveToCrazyPoint() : enemy->PlayCrazy();
    TryToIdle();
}

void HeroEntity::SelectEnemy() {
    enemy->BeSelect();
    Game().SetAtkTarget(*enemy.Get());
    TryToIdle();
}

void HeroEntity::UpdateSkipEnmey(float step) {
    if (!Approach(step, skipEnemy->Position().x - Facing() * MapConfig::FollowDistance)) return;
    // While SkipDoorCtr answers false, skipEnemy is kept, so the question is put again on a later
    // frame.
    if (!Game().SkipDoorCtr.OnArriveSkipDoor(*skipEnemy.Get())) return TryToIdle();
    skipEnemy = {};
}

// ---- Attacks

void HeroEntity::ClickAttack() {
    if (NormalAttack()) HeroAttack();
}

bool HeroEntity::NormalAttack() {
    if (!SkillCtr.CanStopAction(State, false)) return false;
    // The swing may be cutting off an instant skill, whose record must not outlive its animation.
    SkillCtr.curCfg = nullptr;
    State = HeroState::Attack;
    const HeroAtkActionParam& stroke = SkillCtr.NextStroke();
    Play(stroke.name);
    Body().PlayAtk(stroke.name, stroke.layer);
    return true;
}

void HeroEntity::HeroAttack() {
    GameMgr& game = Game();
    EnemyEntity* target = game.EnemyCtr.NearestTarget();
    if (!target || target->State == MonsterState::BossBeSelect) return;
    const bool withinReach =
        target->FloorId == FloorId && std::abs(target->Position().x - Position().x) < MapConfig::HeroAtkDistance;
    // Reach counts only as long as EnemyCtr has no Target. Once there is one, the nearest monster
    // is struck from any distance or floor.
    if (!game.EnemyCtr.Target && !withinReach) return;

    // This fills ShootData, so it has to come before the damage and the crit are read from it.
    SetDamageInfo(HeroData);
    const BullectParam& hit = *ShootData;
    target->BeAttack(this, hit.damage);
    game.EffectCtr.ShowDamage(hit.to, hit.damage, HurtSource::HeroAtk, hit.crit, hit.isWorldBoss, hit.isBoss);
    game.GameEventCtr.OnFirstOpe(FirstOpeType::FirstDamage, FloorId);
}

void HeroEntity::PlaySkill(const TableActiveSkill& cfg, BigNumber damage) {
    if (!SkillCtr.CanUseSkill(cfg)) return;
    const auto type = Utils::GetEnum<ActiveSkillType>(cfg.Type);
    // The effect comes before the check on his action: an instant skill used in the middle of a
    // swing still works, only without an animation of its own.
    type == ActiveSkillType::HeroDamage ? Game().HeroCtr.AddPartnerBuff(type) : PlayEffect(type, false);
    if (!SkillCtr.CanStopAction(State, cfg.Instant)) return;

    SkillCtr.curCfg = &cfg;
    // Only a striking skill needs a type, a hit box and prepared damage; OnAnimationEvent ignores
    // the events of an instant one.
    if (!cfg.Instant) {
        skillType = type;
        skillRect = SpineFactory::ParseSpineRect(Skeleton(), cfg.DamageBox, cfg.DamageBox);
        SetDamageInfo(HeroData, damage);
    }
    State = HeroState::SkillAttack;
    Play(cfg.SkillAction);
}

void HeroEntity::SkillAttackTarget(EnemyEntity& target) {
    target.BeAttackBySkill(this, ShootData->damage, HurtSource::HeroSkill, ShootData->crit);
    // This skill's blade is withdrawn at its first hit; with other types it stays out until the
    // end event or EndSkill.
    if (skillType == ActiveSkillType::AuraBlade) InSkilling = false;
}

void HeroEntity::CheckFireDamage(BigNumber damage, EnemyEntity& target) const {
    // Without the talent no crit is rolled at all. With a CritDamage of 2, a crit turns 100 into
    // 200.
    const bool crit = Calculation::I().TalentAll.StartRainCanCrit() && RandomLogic::RandomCrit(HeroData.Crit);
    target.BeAttackBySkill(nullptr, crit ? damage * HeroData.CritDamage : damage, HurtSource::StarRain, crit);
}

// State is left to the caller, who must change it straight after: SkillAttack without a curCfg
// would make CanStopAction read through a null pointer.
void HeroEntity::EndSkill() {
    SkillCtr.curCfg = nullptr;
    InSkilling = false;
    Game().EnemyCtr.ResetSkillHurtState();
}

void HeroEntity::OnAnimationEvent(const std::string& event) {
    if (State != HeroState::SkillAttack || SkillCtr.curCfg->Instant) return;
    if (event == MapConfig::SpineEventStart) InSkilling = true;
    if (event == MapConfig::SpineEventDamage) Game().Attack(*ShootData);
    if (event == MapConfig::SpineEventEnd) {
        // At a high speed the whole swing may fall between two frames.
        Game().EnemyCtr.CheckSkillHurt(*this);
        InSkilling = false;
        Game().EnemyCtr.ResetSkillHurtState();
    }
}

void HeroEntity::OnAnimationEnd(const std::string&) {
    // Dead is final here: the end of that animation reports the lost fight and never leads back to
    // Idle.
    if (State == HeroState::Dead) {
        EnemyEntity* boss = Game().EnemyCtr.Target;
        return BEventMgr::I().dispatchEvent(GameEvent::WorldBossOver, boss ? boss->Ref() : EnemyRef());
    }
    if (State == HeroState::SkillAttack) EndSkill();
    State = HeroState::Idle;
    // His legs carry on with whatever they are doing.
    BaseEntity::Idle();
}

// ---- The arena

void HeroEntity::BeAttack(double hurt) {
    if (hurt <= 0 || !Alive()) return;
    HP = std::max(HP - hurt, 0.0);
    Game().EffectCtr.ShowDamage(ShowDamagePosition(), hurt, HurtSource::WorldBossAtk, false, false, false);
    // A blow he survives does not break his swing, nor does it show while his time stands still,
    // though the health is already gone. A deadly one always gets through: 30 HP hit for 50
    // becomes 0, and he plays the death.
    if (Alive() && (State == HeroState::Attack || TimeScale() <= 0)) return;
    EndSkill();
    State = Alive() ? HeroState::BeAttack : HeroState::Dead;
    Play(Alive() ? MapConfig::AniBeAttack : MapConfig::AniDead);
}

void HeroEntity::BeAttackBySkill(std::string_view effectRes) {
    EndSkill();
    State = HeroState::BeAttack;
    spineComp->PlayFixedFrame(MapConfig::AniBeAttack, CalcUtil::I().HeroHurtFrame);
    effectComp.AddBeAtkEffect(effectRes);
}

bool HeroEntity::AddHp(double hp) {
    // The dead are not revived this way, and a full bar takes nothing. At 90 of 100, a heal of 30
    // ends at 100.
    if (!Alive() || HP >= MaxHP()) return false;
    HP = std::min(HP + hp, MaxHP());
    return true;
}
