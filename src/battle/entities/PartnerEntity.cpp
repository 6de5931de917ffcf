/*
 * Adds the suit skill and the arena reactions to a follower. While skillCtr exists it is asked
 * first: it may hold back movement, replace the loops, take over an attack or swallow an animation
 * event, and what it leaves goes on to FollowerEntity. A skill starts in OnSkillStart, after
 * BeginAttack, and goes either when Update finds it over or when EndSkill cuts it short.
 */
#include "battle/entities/PartnerEntity.h"

#include <utility>

#include "battle/director/GameMgr.h"
#include "battle/director/SkipDoorCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/PartnerSkills.h"
#include "config/CalcUtil.h"
#include "model/Calculation.h"

PartnerEntity::PartnerEntity(engine::Node* parent, std::string_view res)
    : FollowerEntity(EntityType::Partner, parent, res) {}

PartnerEntity::~PartnerEntity() = default;

void PartnerEntity::Update(float dt) {
    if (TimeScale() <= 0 || State == PartnerState::Dead) return;
    // A skill that ends here is removed and the ordinary update still runs in the same frame; one
    // that is not over but forbids movement holds back everything below.
    if (skillCtr) {
        skillCtr->Update(dt);
        if (skillCtr->IsOver()) {
            skillCtr.reset();
        } else if (!skillCtr->CanMove()) {
            return;
        }
    }
    FollowerEntity::Update(dt);
}

void PartnerEntity::Recycle() {
    EndSkill();
    FollowerEntity::Recycle();
}

void PartnerEntity::Pause() {
    EndSkill();
    FollowerEntity::Pause();
}

void PartnerEntity::Idle() { Play(skillCtr ? skillCtr->LoopFor(MapConfig::AniIdle) : MapConfig::AniIdle, true); }

void PartnerEntity::SetMoveStatus() {
    State = PartnerState::Move;
    Play(skillCtr ? skillCtr->LoopFor(MapConfig::AniMove) : MapConfig::AniMove, true);
    GameMgr::I().SkipDoorCtr.OnTargetMoved(*this);
}

// ---- Attacking

bool PartnerEntity::ReadyFor(const EnemyEntity& target) const {
    return target.isAtkTarget && (!target.IsWorldBoss() || GameMgr::I().WorldState == WorldBattleState::Running);
}

void PartnerEntity::PartnerAttack() {
    if (skillCtr && skillCtr->Attack()) return;
    BeginAttack();
    const CalcSuitSkill* skill = PreAttack();
    ShootData->splitSkill = skill && skill->skillType == SuitSkillType::FireGun;
    // FireGun has no skill object: it is an ordinary attack whose shot carries the splitSkill
    // flag. Any other skill replaces the usual attack animation.
    skill && !ShootData->splitSkill ? OnSkillStart(*skill) : Play(MapConfig::HeroAniAtk1);
}

void PartnerEntity::SkillAtk(std::optional<BigNumber> damage) {
    BeginAttack();
    if (damage && ShootData) ShootData->damage = damage->Round();
}

void PartnerEntity::OnAnimationEvent(const std::string& event) {
    if (!skillCtr || !skillCtr->OnAnimationEvent(event)) FollowerEntity::OnAnimationEvent(event);
}

void PartnerEntity::OnAnimationEnd(const std::string& name) {
    if (State == PartnerState::Dead) return;
    AnimateEndToIdle();
    // Other animations may end while a skill is on, such as its own blows or loops, so only the
    // one named by the skill counts as its performance.
    if (skillCtr && name == skillCtr->SkillAnimateName()) skillCtr->OnStartAnimationEnd();
}

// ---- The suit skill

const CalcSuitSkill* PartnerEntity::PreAttack() const {
    const GameMgr& game = GameMgr::I();
    const bool fighting = game.MapState == MapState::Normal || game.MapState == MapState::AttackBoss;
    // The skillCtr test keeps a second skill from starting on top of a running one.
    if (!fighting || !game.IsRuning() || skillCtr || !InScene(0)) return nullptr;
    return Calculation::I().CheckSuitSkillActive(SkillActiveType::PreAttack, Id());
}

void PartnerEntity::OnEnemyFlyTop() {
    const GameMgr& game = GameMgr::I();
    if (SuitType() != SuitSkillType::DarkMaster || skillCtr || !game.IsRuning() || !game.TargetAlive()) return;
    if (const CalcSuitSkill* skill = Calculation::I().TryToForceActiveSkill(SuitSkillType::DarkMaster)) {
        BeginAttack();
        OnSkillStart(*skill);
    }
}

void PartnerEntity::OnSkillStart(const CalcSuitSkill& skill) {
    skillCtr = BasePartnerSkill::Create(*this, skill);
    // Create returns null for a kind it does not know, and the attack already begun then goes on
    // as an ordinary one.
    if (!skillCtr) return Play(MapConfig::HeroAniAtk1);
    effectComp.PlaySkillStartEffect();
    GameMgr::I().OnSkillStart(*this);
    skillCtr->Start();
}

// Wherever the skill had got to, the companion and the scene are left as they were before it.
void PartnerEntity::EndSkill() {
    // The exchange makes a second call do nothing, and InSkill() is already false when GameMgr
    // hears of the end.
    if (!std::exchange(skillCtr, nullptr)) return;
    GameMgr::I().OnSkillPreEnd(*this, true);
    SetVisible(true);
    SetScale(InitScale);
    SetTimeScale(GameMgr::I().FigureSpeed());
}

std::string_view PartnerEntity::GetSkillAnimate() const {
    return skillCtr ? skillCtr->SkillAnimateName() : MapConfig::AniPartnerSkill;
}

// ---- The arena

void PartnerEntity::BeAttack(bool heroAlive) {
    // A blow the hero survives does not interrupt an attack, but his death stops every companion
    // it is passed to, whatever they are doing.
    if (heroAlive && (State == PartnerState::Attack || TimeScale() <= 0)) return;
    State = heroAlive ? PartnerState::BeAttack : PartnerState::Dead;
    Play(heroAlive ? MapConfig::AniBeAttack : MapConfig::AniDead);
}

void PartnerEntity::BeAttackBySkill(std::string_view effectRes) {
    State = PartnerState::BeAttack;
    spineComp->PlayFixedFrame(MapConfig::AniBeAttack, CalcUtil::I().HeroHurtFrame);
    effectComp.AddBeAtkEffect(effectRes);
}
