#pragma once

#include "battle/entities/FollowerEntity.h"

class BasePartnerSkill;
class CalcSuitSkill;

// A companion. One who wears a full suit now and then opens an attack with its skill.
class PartnerEntity : public FollowerEntity {
public:
    PartnerEntity(engine::Node* parent, std::string_view res);
    ~PartnerEntity() override;

    void Update(float dt) override;
    void Recycle() override;
    void Pause() override;
    void Idle() override;
    void FadeOutToDoor() override { FadeTo(0, 0.5f); }

    // ---- The suit skill
    SuitSkillType SuitType() const { return param.SuitType; }
    bool InSkill() const { return skillCtr != nullptr; }
    // The animation that the skill's banner shows.
    std::string_view GetSkillAnimate() const;
    void OnEnemyFlyTop();
    // Begins an attack on a skill's behalf; without a damage, an ordinary one.
    void SkillAtk(std::optional<BigNumber> damage = {});

    // ---- The arena, where the companions share the hero's fate
    void BeAttack(bool heroAlive);
    void BeAttackBySkill(std::string_view effectRes);

private:
    void OnAnimationEnd(const std::string& name) override;
    void OnAnimationEvent(const std::string& event) override;
    void SetMoveStatus() override;
    bool ReadyFor(const EnemyEntity& target) const override;
    void PartnerAttack() override;

    const CalcSuitSkill* PreAttack() const;
    void OnSkillStart(const CalcSuitSkill& skill);
    void EndSkill();

    std::unique_ptr<BasePartnerSkill> skillCtr;
};
