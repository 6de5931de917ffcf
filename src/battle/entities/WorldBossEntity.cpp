/*
 * Runs the arena boss as a state machine. After Spawn it waits, walks to its mark, plays its crazy
 * animation and then waits for the hero; once engaged, Update starts a blow or a skill whenever
 * the cooldown has run out. Starting an attack hurts nobody: the damage lands when the animation
 * fires its damage event, and the end of the animation returns the boss to idle. Its hit points
 * and attack come from the shared activity data where there is any.
 */
#include "battle/entities/WorldBossEntity.h"

#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "config/CalcUtil.h"
#include "core/Util.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/stage/CalcStage.h"
#include "tables/DataCache.h"
#include "tables/StageTables.h"

namespace {

const WorldActivityBossStruct& Tuning() { return CalcUtil::I().WorldBossStruct; }

}  // namespace

void WorldBossEntity::Spawn(const GameMonsterParam& record) {
    EnemyEntity::Spawn(record);
    State = MonsterState::WorldBossWait;
    SetShadeScale(4);
    skillIndex = 0;
    atkIndex = 0;
    atkCDTimer = 0;
    skillList.clear();
    if (const TableBoss* row = StageLogic::GetBossConfig(record.TableId)) {
        for (int id : {row->Skill_1, row->Skill_2}) {
            // An id without a row is left out, so the list holds from none to two skills, and
            // UpdateAI must check its size before casting.
            if (const auto* skill = DataCache::GetById<TableBossSkill>(id)) skillList.push_back(skill);
        }
    }
    SetBossNetInfo();
}

void WorldBossEntity::SetBossNetInfo() {
    CalcWorldActivityData* activity = Calculation::I().GetCurrentWorldActivity();
    const WorldBossClientData* shared = activity ? activity->GetCurrentBoss() : nullptr;
    if (!shared) return;
    param.Hp = shared->maxHp;
    // Others may have finished it while the party was on its way. It must still be there to fall.
    HP = BigNumber::Max(shared->Hp(), 1);
    BossIndex = shared->index;
    baseAttack = shared->attack;
}

bool WorldBossEntity::CanTrace() const { return State != MonsterState::WorldBossMoving && EnemyEntity::CanTrace(); }

bool WorldBossEntity::IsBossSpecialState() const {
    return State == MonsterState::Attack || State == MonsterState::SkillAttack || EnemyEntity::IsBossSpecialState();
}

void WorldBossEntity::Update(float dt) {
    // The cooldown also runs down while the boss is walking or in the middle of an attack.
    if (atkCDTimer > 0) atkCDTimer -= dt;
    hpPrpgress.Update(dt);
    if (State == MonsterState::WorldBossMoving) return MoveToPoint(dt);
    const GameMgr& game = GameMgr::I();
    if (Engaged() && atkCDTimer <= 0 && game.WorldState == WorldBattleState::Running && game.HeroCtr.HeroAlive())
        UpdateAI();
}

void WorldBossEntity::MoveToPoint(float dt) {
    if (Approach(Tuning().Speed * dt, Tuning().ToX)) PlayCrazy();
}

// A few blows, its first skill, a few more, its second. With one skill only it never casts.
void WorldBossEntity::UpdateAI() {
    // With a count of 3, atkIndex 0, 1 and 2 give blows and 3 gives the skill, which resets it to
    // 0. A count of zero or less still means one blow between skills.
    const int blows = skillIndex == 0 ? Tuning().SkillAtkCount_1 : Tuning().SkillAtkCount_2;
    skillList.size() < 2 || atkIndex < std::max(blows, 1) ? NormalAtk() : SkillAtk();
}

void WorldBossEntity::NormalAtk() {
    constexpr std::string_view AtkActions[] = {"atk1", "atk2"};
    ++atkIndex;
    StartAttack(MonsterState::Attack, AtkActions[Util::RandomInt(0, 1, true)]);
}

void WorldBossEntity::SkillAtk() {
    atkIndex = 0;
    // Kept until the damage event, which comes later and reads its values from here.
    curSkillCfg = skillList[skillIndex];
    skillIndex = (skillIndex + 1) % skillList.size();
    StartAttack(MonsterState::SkillAttack, curSkillCfg->SkillAction);
}

void WorldBossEntity::StartAttack(MonsterState state, std::string_view animation) {
    State = state;
    // Counted from the start of the animation, not from its end.
    atkCDTimer = Tuning().AttackCD;
    Play(animation);
}

void WorldBossEntity::OnAnimationEvent(const std::string& event) {
    GameMgr& game = GameMgr::I();
    // A blow still in the air when the battle stops running hurts nobody.
    if (event != MapConfig::SpineEventDamage || game.WorldState != WorldBattleState::Running) return;
    if (State == MonsterState::SkillAttack) return game.HeroCtr.BeAttackBySkill(*curSkillCfg, baseAttack);
    const Range spread = Tuning().AtkRandom;
    // An empty or reversed range means the plain attack value, unvaried.
    const double luck = spread.min < spread.max ? Util::RandomFloat(spread.min, spread.max) : 1;
    game.HeroCtr.BeAttack(baseAttack * luck);
}

void WorldBossEntity::OnAnimationEnd(const std::string& name) {
    // An animation that ends after death must not bring the boss back to idle.
    if (!Alive()) return;
    State = MonsterState::IdleToBeAtack;
    // The end of the crazy animation opens the fight: the hero's AI is switched on and the stage
    // told that the boss is active.
    if (name == MapConfig::AniCrazy) {
        State = MonsterState::WorldBossWaitHero;
        GameMgr::I().HeroAI = true;
        Calculation::I().Stage.ActiveBoss();
    }
    Idle();
}

void WorldBossEntity::BeAttack(BaseEntity* hero, BigNumber damage, bool) { TakeSkillHit(hero, damage); }

void WorldBossEntity::TakeSkillHit(const BaseEntity* hero, BigNumber damage) {
    if (!Alive()) return;
    // Hit points stop at zero: 120 damage against 100 left gives 0, not -20.
    HP = HP > damage ? HP - damage : BigNumber();
    ReportHit(hero);
    if (!Alive()) {
        RunDeadAction(SuitSkillType::None);
    } else if (State == MonsterState::IdleToBeAtack) {
        // One flinch at a time: under a whole party's blows it would only shiver.
        State = MonsterState::BeAttack;
        // Blows and skills are not interrupted by hits, since replacing their animation could lose
        // the damage event.
        Play(MapConfig::AniBeAttack);
    }
    DispatchBeAttack();
}
