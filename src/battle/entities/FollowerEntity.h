#pragma once

#include "battle/entities/BaseEntity.h"

struct InsertPartnerData;

enum class PartnerState { None, Idle, Move, IdleToAtk, Attack, Disappear, Disappeared, BeAttack, Dead };

// A companion or the pet: it keeps its own distance behind the hero, and attacks his target whenever it stands still.
class FollowerEntity : public WalkingEntity {
public:
    FollowerEntity(::EntityType type, engine::Node* parent, std::string_view res);

    // Begins a life with that record.
    void Spawn(const GameHeroParam& record);
    virtual void RefreshProperty(const GameHeroParam& record) { param = record; }
    void Update(float dt) override;
    void Recycle() override;
    // Drops whatever it was doing.
    virtual void Pause();

    int Id() const { return param.Id; }
    const GameHeroParam& Param() const { return param; }

    // Stands there, and sets off after the party.
    void Join(const InsertPartnerData& place);
    // Carries on from where the other one is.
    void TakeOver(const FollowerEntity& other);
    // Plans the way down to the party's floor.
    void CatchUp();
    // One who has left the boss's hall comes back in, once the hero is there.
    void HeroOnNewStage();

    PartnerState State = PartnerState::Idle;

protected:
    void SetMoveStatus() override;
    void OnAnimationEvent(const std::string& event) override;
    virtual bool ReadyFor(const EnemyEntity& target) const = 0;
    virtual void PartnerAttack() = 0;

    void BeginAttack();
    void AnimateEndToIdle();

    GameHeroParam param;

private:
    // A boss's hall has no stair down: the party leaves at the side, and comes back in a floor lower.
    enum class Crossing { None, Leaving, Waiting };

    void Move(float step);
    void MoveToNextStage(float step);
    void UpdateAttack();
    bool CanAttack();

    Crossing crossing = Crossing::None;
    int plannedFloorId = 0;  // where its way leads so far
    bool needPreAtk = true;  // it has moved since it last attacked
    float followCDTimer = 0;
    double atkTimer = 0;
};
