/*
 * Moves a falling star along a fixed slant, asking EnemyCtr for hits on the way and once more
 * where it lands. The fall animation loops, so IsOver turns true only after the burst has played.
 * AttackEnemy records the ids that CanDamage then refuses.
 */
#include "battle/effects/FireBallEffect.h"

#include <algorithm>

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapScene.h"
#include "core/SpineFactory.h"

namespace {

// Every star comes in from the left edge at the same slant.
constexpr engine::Vec2 Heading{0.755f, -0.656f};
constexpr float Speed = 10, Pull = 200;

}  // namespace

FireBallEffect::FireBallEffect(engine::Node* parent, const FireBallParam& param)
    : FireData(param),
      _fire(parent, MapConfig::FireBallSpineRes),
      DamageRect(SpineFactory::ParseSpineRect(_fire.Object(), "range", "range")) {
    const engine::Vec2 target = param.to + GameMgr::I().Map.Position().XY();
    // Goes back along the slant until x is at the left edge. If the half width were 5 and target.x
    // 2, that is 7 / 0.755, about 9.27 units, which starts it about 6.08 above the target.
    _fire.SetPosition(target - Heading * ((target.x + MapUtil::ScreenHalfW) / Heading.x));
    _fire.Play("drop", true);
}

void FireBallEffect::Update(float dt) {
    if (_fallGround) return;
    EnemyCtr& enemies = GameMgr::I().EnemyCtr;
    const float ground = MinY();
    if (Position().y <= ground) {
        _fallGround = true;
        enemies.CheckFireBallBoomHurt(*this);
        return _fire.Play("drop_out");
    }
    enemies.CheckFireBallHurt(*this);
    const float step = (Speed + Pull * dt) * dt, toGround = (ground - Position().y) / Heading.y;
    engine::Vec2 next = Position() + Heading * std::min(step, toGround);
    // Lands exactly on the ground, so that rounding can't keep the next Update from seeing it
    // there.
    if (step >= toGround) next.y = ground;
    _fire.SetPosition(next);
}

// If its floor has scrolled away, it bursts where it is.
float FireBallEffect::MinY() const {
    const GameMgr& game = GameMgr::I();
    const MapFloor* floor = game.FloorCtr.GetFloor(FloorId());
    return floor ? floor->GroundY() + game.Map.Position().y : Position().y;
}

bool FireBallEffect::CanDamage(int enemyId) const { return std::ranges::count(_hurtEnemys, enemyId) == 0; }
