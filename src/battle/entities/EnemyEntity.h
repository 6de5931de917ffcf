#pragma once

#include <map>

#include "battle/effects/Bullets.h"
#include "battle/entities/BaseEntity.h"
#include "battle/entities/EntityProgress.h"

// The order matters: a monster paces up to IdleToBeAtack, and skills can reach it up to BeAttackBySkill.
enum class MonsterState {
    None,
    Idle,
    WorldBossWait,
    WorldBossMoving,
    WorldBossWaitHero,
    BossToCrazy,    // waits to make its entrance
    BossBeSelect,   // its timer runs, but the hero has not reached it
    IdleToBeAtack,  // the hero stands before it
    Crazy,          // makes its entrance
    BeAttack,
    BeAttackBySkill,  // flinches, before the hero has reached it
    DeadEffect,
    Dead,
    RunAway,
    Attack,
    SkillAttack
};

// The first ones are the DiamondSkillTypes.
enum class DeBuffSkillType { None, StarRain, IceWall, Envenom, Bomb, Palsy, Gress, Monk };

// A monster, a chest, a door or a boss.
class EnemyEntity : public BaseEntity {
public:
    EnemyEntity(engine::Node* parent, std::string_view res);

    // Begins a life with that record.
    virtual void Spawn(const GameMonsterParam& record);
    // Keeps its hit points.
    void RefreshProperty(const GameMonsterParam& record) { param = record; }
    void OnLanguageChange();
    void Update(float dt) override;
    void Recycle() override;
    void ShiftY(float by) override;

    int Identity() const { return param.Id; }
    int TableId() const { return param.TableId; }
    MonsterType Type() const { return param.Type; }
    const std::string& Name() const { return param.Name; }
    BigNumber MaxHp() const { return param.Hp; }
    bool Alive() const { return HP.Value() > 0; }
    bool IsBoss() const { return IsBossType(Type()); }
    bool IsWorldBoss() const { return Type() == MonsterType::WorldBoss; }
    bool IsDoor() const { return Type() == MonsterType::Skip || Type() == MonsterType::ActivityDoor; }
    bool IsFlying() const { return _buffs.contains(DeBuffSkillType::Monk); }
    bool CanAttack() const { return Alive() && State != MonsterState::RunAway; }
    // The hero may walk up to it.
    virtual bool CanTrace() const;
    // Hits do not interrupt it.
    virtual bool IsBossSpecialState() const;
    const std::map<DeBuffSkillType, EnemyBuffParam>& GetBuffDic() const { return _buffs; }
    engine::Rect HurtBox() const { return BoundingBox(hurtRect); }
    EnemyRef Ref() { return EnemyRef::WhileActive(this); }

    // ---- Hits
    // A tap, a blow or a bullet. It counts only once the hero has reached the monster.
    virtual void BeAttack(BaseEntity* hero, BigNumber damage, bool splitSkill = false);
    // Any skill's hit: it always counts, gets the bonus against this kind of monster, and shows its number.
    void BeAttackBySkill(const BaseEntity* hero, BigNumber damage, HurtSource source, bool crit);
    void BeAttackByFireBall(FireBallEffect& ball, bool checkPos);
    // Lands when the arrow has come this far.
    void BeAttackByPartnerSkill(const BullectParam& shot);
    void BeAttackByBuff(BigNumber damage, DiamondSkillType type);
    void BeAttackByMonk(const BaseEntity& partner);
    void BeAttackByDarkMaster();
    void RemoveLaoLongEffect();

    // ---- Afflictions
    void AddBuff(const DiamondSkillParam& data);
    void AddSuitSkill(DeBuffSkillType type);
    void RemoveSuitSkill(DeBuffSkillType type) { _buffs.erase(type); }
    // The boss's timer runs again.
    void Active();

    // ---- Cues
    void BeSelect();
    void FaceToHero();
    void PlayCrazy();
    // A boss becomes the target, and its timer starts.
    void StartBossFight();
    void RunAway();
    void PlayOpenDoor();

    BigNumber HP;
    MonsterState State = MonsterState::None;
    bool isAtkTarget = false;
    bool SkillHurt = false;  // by the hero's present swing

protected:
    void OnAnimationEnd(const std::string& name) override;
    void OnDirectionChanged() override;
    virtual void TakeSkillHit(const BaseEntity* hero, BigNumber damage);
    virtual BigNumber SkillBonus() const;

    bool Engaged() const { return State == MonsterState::IdleToBeAtack || State == MonsterState::BeAttack; }
    void ReportHit(const BaseEntity* hero) const;
    void RunDeadAction(SuitSkillType killType);
    void DispatchBeAttack();
    void Announce();

    GameMonsterParam param;
    EntityProgress hpPrpgress;

private:
    void LoseHp(BigNumber damage);
    void React(const BaseEntity* hero, SuitSkillType killType);
    void PlayAffliction(DiamondSkillType type);
    engine::Vec2 HurtPosition() const;

    void Pace(float dt);
    void UpdateRunOut(float dt);
    void UpdateCacheDamage(float dt);

    engine::Tween Leap(engine::Vec2 peak, engine::Vec2 landing, float seconds);
    void RunFlyAction();
    void OnFlyEnd();
    void EndFlight();
    void SetDeadPath();
    void OnDeadActionOver() { AfterDead(Position()); }
    void CheckDeadBuff();
    void AfterDead(engine::Vec2 doorPlace);

    struct PendingHit {
        engine::Weak<BaseEntity> hero;
        BigNumber damage;
        bool crit;
        float delay;
    };

    std::map<DeBuffSkillType, EnemyBuffParam> _buffs;
    std::optional<PendingHit> cacheDamage;
    engine::Rect hurtRect;
    engine::Tween leap;
    engine::Vec2 leapStart;
    float radMove;  // how far it paces
    float moveDis = 0;
    float idleTime = 0;
    bool playedCrazy = false;
};
