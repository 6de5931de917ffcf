#pragma once

#include "battle/entities/EnemyEntity.h"

struct TableBossSkill;

// The boss of the arena: the one monster that hits back. Its hit points are shared by all players.
class WorldBossEntity : public EnemyEntity {
public:
    using EnemyEntity::EnemyEntity;

    void Spawn(const GameMonsterParam& record) override;
    void Update(float dt) override;
    bool CanTrace() const override;
    bool IsBossSpecialState() const override;
    // Every hit counts, and none gets a bonus.
    void BeAttack(BaseEntity* hero, BigNumber damage, bool splitSkill = false) override;

    void MoveToCrazyPoint() { State = MonsterState::WorldBossMoving; }

    int BossIndex = 0;

private:
    void OnAnimationEnd(const std::string& name) override;
    void OnAnimationEvent(const std::string& event) override;
    void TakeSkillHit(const BaseEntity* hero, BigNumber damage) override;
    BigNumber SkillBonus() const override { return 1; }

    void SetBossNetInfo();
    void MoveToPoint(float dt);
    void UpdateAI();
    void NormalAtk();
    void SkillAtk();
    void StartAttack(MonsterState state, std::string_view animation);

    std::vector<const TableBossSkill*> skillList;
    const TableBossSkill* curSkillCfg = nullptr;
    size_t skillIndex = 0;
    int atkIndex = 0;  // blows since the last skill
    int baseAttack = 0;
    double atkCDTimer = 0;
};
