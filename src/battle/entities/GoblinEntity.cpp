/*
 * Walks a goblin along its path while its gold runs out in timed portions, then takes it off the
 * side of the screen. RefreshProperty starts an outing and has to come before Update, because it
 * sets the speed, the life and the gold. A frame first spends life, then the drop timer, then
 * walks; once State is RunAway, later frames only run it out.
 */
#include "battle/entities/GoblinEntity.h"

#include <utility>

#include "battle/director/GameMgr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/entities/EntityFactory.h"
#include "model/Calculation.h"

namespace {

constexpr float Drops = 10;

}  // namespace

GoblinEntity::GoblinEntity(engine::Node* parent, std::string_view res)
    : WalkingEntity(EntityType::Goblin, res, std::make_unique<SingleSpine>(parent, res)) {}

void GoblinEntity::RefreshProperty(const GameGoblinParam& param) {
    // On his first outing he is eager, and spills once a second.
    dtTime = dtTime == 0 ? 1 : param.Time / Drops;
    GoblinParam = param;
    State = GoblinState::Move;
    carried = param.Value;
    sumTime = param.Time;
    timer = 0;
    SetSpineOrder(param.Order);
    SetMoveStatus();
}

void GoblinEntity::Recycle() {
    WalkingEntity::Recycle();
    // The exchange empties the sack as it pays out, so a goblin back in the pool holds nothing
    // that could be counted twice.
    if (carried > 0) Calculation::I().RecieveCash(CashType::Gold, std::exchange(carried, {}));
    EntityFactory::I().Recycle(*this);
}

void GoblinEntity::MoveToFloor(const MapFloor& floor) {
    OnBossFloor = floor.IsBoss;
    PushPath(floor, GoblinParam.OffsetY, GoblinParam.BossOffsetY);
}

void GoblinEntity::Update(float dt) {
    const float step = GoblinParam.Speed * dt;
    if (State == GoblinState::RunAway) return UpdateRunOut(step);
    UpdateLife(dt);
    UpdateDrop(dt);
    if (!PathOver()) {
        UpdatePath(step);
    } else if (OnBossFloor) {
        RepeatBossLayer(step);
    }
}

void GoblinEntity::UpdateLife(float dt) {
    sumTime -= dt;
    if (sumTime > 0) return;
    State = GoblinState::RunAway;
    Drop(carried);
}

void GoblinEntity::UpdateDrop(float dt) {
    timer += dt;
    if (timer < dtTime) return;
    timer = 0;
    // A Value of 1000 gives portions of 100; the cap keeps the last one from taking more than is
    // left.
    Drop(BigNumber::Min(GoblinParam.Value / static_cast<double>(Drops), carried));
}

void GoblinEntity::Drop(BigNumber gold) {
    carried -= gold;
    GameMgr::I().EffectCtr.DropCoins(ShootPosition(), DropGoldType::GoldX10, gold, MonsterType::None);
}

void GoblinEntity::RepeatBossLayer(float step) {
    if (Approach(step, Facing() * (MapUtil::ScreenHalfW - 0.5f))) SetDicrection(MapUtil::ReverseDir(CurDirection));
}

void GoblinEntity::UpdateRunOut(float step) {
    // On a stair it follows the path first, and turns to the side only once it is off it.
    if (OnStair) {
        UpdatePath(step);
        return;
    }
    MoveByX(Facing() * step);
    if (!InScene(1.5f)) State = GoblinState::Disappear;
}
