#pragma once

#include <vector>

#include "battle/effects/SpineEffect.h"
#include "core/BigNumber.h"

struct FireBallParam {
    int floorId = 0;
    engine::Vec2 to;
    BigNumber damage;
};

// A falling star. It hurts each monster it grazes once, and those beside the spot where it lands.
class FireBallEffect : public IGameEffect {
public:
    // It falls in front of the map: its own coordinates are the world's.
    FireBallEffect(engine::Node* parent, const FireBallParam& param);

    void Update(float dt) override;
    bool IsOver() const override { return _fire.IsOver(); }

    engine::Vec2 Position() const { return _fire.Position().XY(); }
    engine::Rect BoundingBox() const { return DamageRect.Moved(Position()); }
    BigNumber Damage() const { return FireData.damage; }
    int FloorId() const { return FireData.floorId; }

    bool CanDamage(int enemyId) const;
    void AttackEnemy(int enemyId) { _hurtEnemys.push_back(enemyId); }

private:
    float MinY() const;

    FireBallParam FireData;
    SpineEffect _fire;
    engine::Rect DamageRect;
    std::vector<int> _hurtEnemys;
    bool _fallGround = false;
};
