#pragma once

#include "battle/BattleFwd.h"
#include "engine/math/Geometry.h"

// The two Cache states are those of a door that was broken from afar, and has to wait for the party.
enum class SkipDoorState { None, OpeningCache, OpendCache, Opening, Opend };

// The door that takes the party to another stage: it opens, lets everybody in, and then asks for the next map.
class SkipDoorCtr : public IModelCtr {
public:
    void Clear() override;
    void Update(float dt) override;

    SkipDoorState State() const { return state; }
    // False while the party has nothing to do but wait for the door.
    bool ActionOver() const;

    void OnSkipEnemyDead(EnemyEntity& door);
    void OnSkipEnemyOpend(const EnemyEntity& door);
    // False while the door is still opening.
    bool OnArriveSkipDoor(EnemyEntity& door);
    void OnTargetMoved(BaseEntity& member);

    // An activity's boss leaves the way home behind, whether it dies or flees.
    void OnActivityBossDeadStart(const EnemyEntity& boss);
    void OnActivityBossDeadEnd(const EnemyEntity& boss, engine::Vec2 pos);

private:
    void LetPartyIn(float seconds);

    SkipDoorState state = SkipDoorState::None;
    EnemyRef _door;
    float _skipTimer = 0;
    bool _activityBoss = false;     // the party was fighting it when it went
    bool _arriveBossFloor = false;  // or was just coming up to it
    bool _arriveDoor = false;
};
