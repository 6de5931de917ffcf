#pragma once

#include "battle/entities/BaseEntity.h"

enum class GoblinState { Move, RunAway, Disappear };

// Runs down the tower with a leaking sack, and off the screen when the sack is empty.
class GoblinEntity : public WalkingEntity {
public:
    GoblinEntity(engine::Node* parent, std::string_view res);

    void RefreshProperty(const GameGoblinParam& param);
    void Update(float dt) override;
    // What it has not dropped is counted at once.
    void Recycle() override;

    void RefreshSpeed(float speed) { GoblinParam.Speed = speed; }
    bool NeedCheckFloorPath() const { return PathOver() && State == GoblinState::Move && !OnBossFloor; }
    void MoveToFloor(const MapFloor& floor);

    GoblinState State = GoblinState::Move;
    bool OnBossFloor = false;  // it can go no further, and runs to and fro

private:
    void UpdateLife(float dt);
    void UpdateDrop(float dt);
    void Drop(BigNumber gold);
    void RepeatBossLayer(float step);
    void UpdateRunOut(float step);

    GameGoblinParam GoblinParam;
    BigNumber carried;
    float sumTime = 0;  // life left
    float dtTime = 0;   // between two drops
    float timer = 0;
};
