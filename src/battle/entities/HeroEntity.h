#pragma once

#include "battle/entities/BaseEntity.h"

struct TableActiveSkill;

enum class HeroState { None, Idle, Move, IdleToAtk, Attack, SkillAttack, BeAttack, BeControl, Dead };

// Which of the hero's strokes comes next, and what may interrupt what.
class HeroSkillCtr {
public:
    // False only while one striking skill is asked for during another.
    bool CanUseSkill(const TableActiveSkill& cfg) const;
    bool CanStopAction(HeroState state, bool byInstantSkill) const;
    // Sounds it, too.
    const HeroAtkActionParam& NextStroke();

    const TableActiveSkill* curCfg = nullptr;  // the skill he is performing

private:
    size_t atkIndex = 0;
};

// The player's own figure. He leads the way, picks the fights, and strikes at every tap.
class HeroEntity : public WalkingEntity {
public:
    // Null between maps.
    static HeroEntity* MainHero();

    HeroEntity(engine::Node* parent, std::string_view res);

    // Also heals him.
    void RefreshProperty(const GameHeroParam& param);
    void Update(float dt) override;
    void Recycle() override;
    void Idle() override;
    void Pause();

    int Id() const { return HeroData.Id; }
    double MaxHP() const { return HeroData.Hp; }
    bool Alive() const { return HP > 0; }

    // ---- Where to go
    // He has arrived, and has nobody to fight.
    bool NeedCheckAutoMove() const { return !enemy && !skipEnemy && PathOver(); }
    void MoveToFloor(const MapFloor& floor) { PushPath(floor, HeroData.OffsetY, HeroData.BossOffsetY); }
    void MoveToEnemy(EnemyEntity& target);
    void AutoMoveToSkipEnemey(EnemyEntity& door);
    void OnEnemyDead(const EnemyEntity& dead);
    void ClickRunAway();

    // ---- Attacks
    void ClickAttack();
    void PlaySkill(const TableActiveSkill& cfg, BigNumber damage);
    engine::Rect SkillBox() const { return BoundingBox(skillRect); }
    void SkillAttackTarget(EnemyEntity& target);
    void CheckFireDamage(BigNumber damage, EnemyEntity& target) const;

    // ---- The arena
    void BeAttack(double hurt);
    void BeAttackBySkill(std::string_view effectRes);
    // False when there was nothing to heal.
    bool AddHp(double hp);

    GameHeroParam HeroData;
    HeroSkillCtr SkillCtr;
    HeroState State = HeroState::Idle;
    double HP = 0;
    bool Moving = false;
    bool InSkilling = false;  // his skill's blade is out

private:
    void OnAnimationEnd(const std::string& name) override;
    void OnAnimationEvent(const std::string& event) override;
    void SetMoveStatus() override;

    MainHeroSpine& Body() const { return static_cast<MainHeroSpine&>(*spineComp); }
    bool Striking() const { return State == HeroState::Attack || State == HeroState::SkillAttack; }
    void TryToIdle();
    // Swings the sword, unless he is too busy.
    bool NormalAttack();
    void HeroAttack();
    void EndSkill();

    void OnMoveFloorEnd();
    void UpdateEnemy(float step);
    void UpdateSkipEnmey(float step);
    void MoveToSkipDoor(float step) { MoveByX(Facing() * step); }
    void CheckFollowDistance(float step);
    void CheckCrazyDistance(float step);
    void SelectEnemy();

    EnemyRef enemy, skipEnemy;
    ActiveSkillType skillType = ActiveSkillType::None;
    engine::Rect skillRect;
};
