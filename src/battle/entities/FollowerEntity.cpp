/*
 * Moves a companion along behind the main hero and lets it attack once it is in place. CatchUp
 * plans the way floor by floor into paths, and Update walks it, keeps the distance or turns to
 * UpdateAttack. Where there is no way on foot, crossing goes from None to Leaving to Waiting: it
 * walks off the screen, and HeroOnNewStage brings it in again through Join. An attack blocks
 * Update until AnimateEndToIdle changes the state.
 */
#include "battle/entities/FollowerEntity.h"

#include <utility>

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/HeroPathLogic.h"

namespace {

constexpr float LeavingSpeedScale = 1.2f;

}  // namespace

FollowerEntity::FollowerEntity(::EntityType type, engine::Node* parent, std::string_view res)
    : WalkingEntity(type, res, std::make_unique<SingleSpine>(parent, res)) {}

// atkTimer needs no reset, since needPreAtk makes the first UpdateAttack overwrite it.
void FollowerEntity::Spawn(const GameHeroParam& record) {
    RefreshProperty(record);
    SetSpineOrder(record.Order);
    State = PartnerState::Idle;
    crossing = Crossing::None;
    plannedFloorId = FloorId;
    needPreAtk = true;
    followCDTimer = 0;
    Idle();
}

void FollowerEntity::Recycle() {
    WalkingEntity::Recycle();
    EntityFactory::I().Recycle(*this);
}

void FollowerEntity::Pause() {
    State = PartnerState::Idle;
    Idle();
}

void FollowerEntity::Update(float dt) {
    // Both timers run before the early return, so the cooldown also passes during an attack or
    // while waiting off screen.
    if (followCDTimer > 0) followCDTimer -= dt;
    if (atkTimer > 0) atkTimer -= dt;
    if (State == PartnerState::Attack || crossing == Crossing::Waiting) return;

    const float step = static_cast<float>(param.Speed) * dt;
    if (crossing == Crossing::Leaving) return MoveToNextStage(step * LeavingSpeedScale);

    const HeroEntity* hero = HeroEntity::MainHero();
    const PartnerMoveType move = HeroPathLogic::Follow(hero, this);
    if (move == PartnerMoveType::None) return UpdateAttack();
    if (followCDTimer > 0) return;
    // Never more than a hair past its own place, or a fast party would end up in a heap.
    const float beyond = HeroPathLogic::Distance(*hero, *this).value_or(0) - param.PosX + MapConfig::PixelScale;
    // With the hero 2 away and a PosX of 1.5, the step is at most 0.5 plus one PixelScale, even in
    // a quick move.
    Move(std::min(move == PartnerMoveType::QuickMove ? step * MapConfig::PartnerSpeedScale : step, beyond));
}

// ---- Walking

void FollowerEntity::Join(const InsertPartnerData& place) {
    SetPosition(place.pos);
    SetDicrection(place.dir);
    plannedFloorId = FloorId = place.floorId;
    OnStair = place.onStair;
    crossing = Crossing::None;
    paths.clear();
    CatchUp();
    // Halfway down already.
    if (OnStair) paths.erase(paths.begin(), std::ranges::find(paths, true, &FloorPath::end));
}

// Copies the route as well as the place, so the newcomer goes on from where the other one was. If
// that one was waiting off screen, the last call brings this one in as soon as the hero is far
// enough.
void FollowerEntity::TakeOver(const FollowerEntity& other) {
    SetPosition(other.Position());
    SetDicrection(other.CurDirection);
    OnStair = other.OnStair;
    paths = other.paths;
    crossing = other.crossing;
    plannedFloorId = other.plannedFloorId;
    CatchUp();
    HeroOnNewStage();
}

void FollowerEntity::CatchUp() {
    const GameMgr& game = GameMgr::I();
    while (crossing == Crossing::None && plannedFloorId < game.CurFloorId) {
        // The floor number moves on even when there is no way there. Planned up to 3 with the hero
        // on 5, and 5 following a boss floor: the path to 4 is added, then 5 is kept as the floor
        // to reappear on.
        const MapFloor* floor = game.FloorCtr.GetFloor(++plannedFloorId);
        if (floor && !floor->PreFloorIsBoss) {
            PushPath(*floor, param.OffsetY, param.BossOffsetY);
        } else {
            crossing = Crossing::Leaving;
        }
    }
}

void FollowerEntity::Move(float step) {
    // Any walk means a fresh AtkPreTime before the next attack.
    needPreAtk = true;
    if (!PathOver()) {
        UpdatePath(step);
        return;
    }
    const HeroEntity& hero = *HeroEntity::MainHero();
    Face(hero);
    // Right beside the hero and still out of place: it can only be a difference in height.
    if (Approach(step, hero.Position().x)) UpdateAttack();
}

void FollowerEntity::MoveToNextStage(float step) {
    if (!PathOver()) {
        UpdatePath(step);
    } else if (InScene(1)) {
        const MapFloor* hall = GameMgr::I().FloorCtr.GetFloor(FloorId);
        if (hall) SetDicrection(MapUtil::ReverseDir(hall->Direction));
        MoveByX(Facing() * step);
    } else {
        crossing = Crossing::Waiting;
        // The hero may have arrived there already, so this is tried at once.
        HeroOnNewStage();
    }
}

void FollowerEntity::HeroOnNewStage() {
    const HeroEntity& hero = *HeroEntity::MainHero();
    if (crossing != Crossing::Waiting || hero.FloorId < plannedFloorId) return;

    // A straggler whose floor has scrolled away comes in on the hero's.
    const FloorCtr& floors = GameMgr::I().FloorCtr;
    const MapFloor* floor = floors.GetFloor(plannedFloorId);
    if (!floor) floor = floors.GetFloor(hero.FloorId);

    const float side = MapUtil::Sign(floor->Direction);
    float out = MapUtil::ScreenHalfW + 1;
    // On the hero's own floor it must also come in behind him. With a half width of 4, side -1,
    // the hero at -4 and a PosX of 2, the larger of 5 and 6 wins and it starts at -6.
    if (hero.FloorId == floor->FloorId) out = std::max(out, side * hero.Position().x + param.PosX);
    const float y = floor->WalkY() + (floor->IsBoss ? param.BossOffsetY : param.OffsetY);
    Join({{side * out, y}, MapUtil::ReverseDir(floor->Direction), floor->FloorId});
}

void FollowerEntity::SetMoveStatus() {
    State = PartnerState::Move;
    BaseEntity::SetMoveStatus();
}

// ---- Attacking

void FollowerEntity::UpdateAttack() {
    // The delay is set once per stop; later calls let it run down.
    if (std::exchange(needPreAtk, false)) atkTimer = param.AtkPreTime;
    if (CanAttack()) return PartnerAttack();
    if (State == PartnerState::BeAttack) return;
    // While the hero walks it keeps in step, without stopping between two of his.
    if (State == PartnerState::Move && HeroEntity::MainHero()->Moving) return;
    State = PartnerState::IdleToAtk;
    // Holds it in place for a moment, so it doesn't start after every small step of the hero.
    followCDTimer = MapConfig::PartnerFollowCD;
    Idle();
}

bool FollowerEntity::CanAttack() {
    const GameMgr& game = GameMgr::I();
    // TargetAlive is tested before Target is dereferenced, so the order matters.
    if (atkTimer > 0 || !game.HeroAI || !game.TargetAlive() || !ReadyFor(*game.EnemyCtr.Target)) return false;
    Face(*game.EnemyCtr.Target);
    return true;
}

void FollowerEntity::BeginAttack() {
    // The damage is settled at the start of the swing, and the animation events then deliver it
    // from ShootData. The cooldown counts from here too, not from the end of the animation.
    SetDamageInfo(param);
    State = PartnerState::Attack;
    atkTimer = param.AtkCoolDown;
}

void FollowerEntity::OnAnimationEvent(const std::string& event) {
    if (!ShootData) return;
    if (event == MapConfig::SpineEventDamage) GameMgr::I().Attack(*ShootData);
    if (event == MapConfig::SpineEventBullet) GameMgr::I().BulletCtr.AddBullet(ShootData);
}

void FollowerEntity::AnimateEndToIdle() {
    State = GameMgr::I().TargetAlive() ? PartnerState::IdleToAtk : PartnerState::Idle;
    Idle();
}
