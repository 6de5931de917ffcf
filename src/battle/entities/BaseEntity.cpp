/*
 * Gives battle figures their shared behaviour: showing and recycling, place and facing, fading,
 * hit boxes and the data of the next shot. A figure keeps its logical position apart from where
 * its skeleton is drawn, and steps go through StepTo, which also lets the subclass choose its
 * movement animation. WalkingEntity adds a queue of path points, filled by PushPath and used up by
 * UpdatePath, which also moves the figure on to its next floor.
 */
#include "battle/entities/BaseEntity.h"

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapScene.h"
#include "config/CalcUtil.h"
#include "core/Util.h"
#include "model/stage/RandomLogic.h"

namespace {

// Where a hidden figure is drawn: its skeleton has to stay active to keep time.
constexpr float OutOfSight = -100;

}  // namespace

// effectComp is built on the root of spineComp, so spineComp has to stay declared before it in the
// class.
BaseEntity::BaseEntity(::EntityType type, std::string_view res, std::unique_ptr<BaseSpineComp> body)
    : EntityType(type), SpineRes(res), spineComp(std::move(body)), effectComp(spineComp->Root()) {
    spineComp->Complete.Connect(this, &BaseEntity::OnAnimationEnd);
    spineComp->Event.Connect(this, [this](const std::string&, const std::string& event) { OnAnimationEvent(event); });
}

void BaseEntity::Show(engine::Node* parent, int floorId, float scale) {
    FloorId = floorId;
    // A scale of zero or less counts as 1, which also keeps ResetRootInfo from dividing by zero.
    InitScale = scale > 0 ? scale : 1;
    spineComp->Show(parent);
    SetScale(InitScale);
    effectComp.ResetRootInfo(InitScale);
    SetTimeScale(GameMgr::I().FigureSpeed());
}

void BaseEntity::Recycle() {
    EndActivity();
    _visible = true;
    CrossDoorEffect = false;
    // Drops only this figure's share; whoever else holds the shot keeps it, and the next
    // SetDamageInfo makes a new one.
    ShootData.reset();
    SetDicrection(Direction::Left);
    effectComp.Recycle();
    spineComp->Hide();
}

// ---- Place

void BaseEntity::SetPosition(engine::Vec2 to) {
    position = to;
    engine::Vec3& drawn = SpineNode()->position;
    drawn = {_visible ? to.x : OutOfSight, to.y, drawn.z};
}

void BaseEntity::SetDicrection(Direction dir) {
    if (dir == Direction::None || dir == CurDirection) return;
    CurDirection = dir;
    spineComp->SetDirection(dir);
    OnDirectionChanged();
    // Reads the sign of the node's x scale, so it has to come after the body has turned.
    effectComp.OnRootChangedDicrection(SpineNode()->scale.x);
}

void BaseEntity::Face(const BaseEntity& other) {
    SetDicrection(other.position.x > position.x ? Direction::Right : Direction::Left);
}

void BaseEntity::StepTo(engine::Vec2 to) {
    SetPosition(to);
    SetMoveStatus();
}

bool BaseEntity::Approach(float step, float limitX) {
    // The distance still ahead, counted in the direction it faces. Facing left at 5 with limit 2
    // and step 1, it is -1 * (2 - 5) = 3: it moves to 4 and returns false. From 2.5 it is 0.5: it
    // stops at exactly 2 and returns true. Past the limit it is negative, so the figure stays put
    // and the result is true.
    const float left = Facing() * (limitX - position.x);
    if (left > 0) StepTo({left > step ? position.x + Facing() * step : limitX, position.y});
    return left <= step;
}

// ---- Looks

void BaseEntity::SetVisible(bool visible) {
    _visible = visible;
    SetPosition(position);
}

engine::Tween BaseEntity::FadeTo(float alpha, float seconds) {
    // Two fades at once would both write the alpha.
    fade.Kill();
    return fade = engine::TweenValue(this, Skeleton()->color.a, alpha, seconds,
                                     [this](float value) { Skeleton()->color.a = value; });
}

bool BaseEntity::CheckMaskOver(int floorId, float posX) {
    if (floorId < FloorId) return true;
    // On the door's own floor, the shadow marks that it has come out: the call that switches it on
    // returns true, and later ones return false while it is on.
    if (floorId > FloorId || spineComp->Shade()->Active() || position.x <= posX) return false;
    SetShadeVisible(true);
    return true;
}

// ---- Hits

engine::Rect BaseEntity::BoundingBox(const engine::Rect& box) const {
    const float scale = Scale();
    const engine::Vec2 size = box.Size() * scale;
    float x = box.x * scale;
    if (Facing() > 0) {
        // Not a true mirror image, but the reach that the skills are balanced for. It fits the hero's scale.
        x -= 1.333f * box.Center().x;
        // With scale 1, a box from 1 to 3 has its centre at 2: x goes from 1 to -1.666 and then to
        // about -2, so the box spans -2 to 0. A true mirror image would span -3 to -1.
        x += scale * (x + size.x / 2) / 2;
    }
    return {position.x + x, position.y + GameMgr::I().Map.Position().y + box.y * scale, size.x, size.y};
}

engine::Vec2 BaseEntity::ShootPosition() {
    // Once found, the bone's offset is kept, even through Recycle, so later poses don't shift the
    // point of fire. Without such a bone, shots leave from the figure's position.
    if (!bonePos) {
        const bool partner = EntityType == ::EntityType::Partner;
        bonePos = Skeleton()->BonePosition(partner ? MapConfig::SpineBoneDandao : MapConfig::SpineBoneCoin);
    }
    return position + bonePos.value_or(engine::Vec2{}) * SpineNode()->scale;
}

bool BaseEntity::SetDamageInfo(const GameHeroParam& data, std::optional<BigNumber> skillDamage) {
    GameMgr& game = GameMgr::I();
    // A skill uses the current target and may go on without one; a plain hit needs the nearest.
    const EnemyEntity* target = skillDamage ? game.EnemyCtr.Target : game.EnemyCtr.NearestTarget();
    if (!target && !skillDamage) return false;

    // The same object is refilled for each hit until Recycle, so a holder of the pointer sees the
    // next hit's values.
    if (!ShootData) ShootData = std::make_shared<BullectParam>();
    BullectParam& shot = *ShootData;
    shot.hero = this;
    shot.crit = RandomLogic::RandomCrit(data.Crit);
    // A skill of 100 that crits at 2 gives 200, and grass with a SkillValue of 0.5 raises that to
    // 300. Dereferencing the target is fine for a plain hit, which has returned by now if it had
    // none.
    shot.damage = skillDamage ? *skillDamage * (shot.crit ? data.CritDamage : 1) : GetDamage(data, shot.crit, *target);
    shot.res = data.BulletRes;
    shot.resType = BulletResType::Sprite;
    shot.dirType = data.BulletDirType;
    shot.scale = 1;
    shot.atkRes = data.AtkRes;
    shot.atkResAnimate = "animation";
    shot.from = ShootPosition();
    shot.isBoss = target && target->IsBoss();
    shot.isWorldBoss = target && target->IsWorldBoss();
    if (target) {
        shot.to = target->Position() + engine::Vec2{0, shot.isWorldBoss ? 2.5f : 0.5f};
        shot.toFloorId = target->FloorId;
        shot.toTargetId = target->Identity();
        if (const GrassEffect* grass = game.FloorCtr.GetGrass(*target)) shot.damage *= grass->SkillValue + 1;
    }
    shot.damage = shot.damage.Round();
    return true;
}

BigNumber BaseEntity::GetDamage(const GameHeroParam& data, bool crit, const EnemyEntity& target) const {
    // Against a world boss a crit adds nothing to the damage; a random factor takes its place, or
    // 1 when the range is empty or reversed. 100 with a factor of 1.1 gives 110 before the debug
    // scale.
    if (!target.IsWorldBoss()) return (target.IsBoss() ? data.AtkBoss : data.AtkNormal) * (crit ? data.CritDamage : 1);

    const WorldActivityHeroStruct& arena = CalcUtil::I().HeroStruct;
    const Range spread = (EntityType == ::EntityType::Hero ? arena.HeroAtkInfo : arena.PartnerAtkInfo).AtkRandom;
    const double luck = spread.min < spread.max ? Util::RandomFloat(spread.min, spread.max) : 1;
    return data.AtkNormal * (luck * GameMgr::I().DebugDamgeScale);
}

// ---- Stairs

void WalkingEntity::Recycle() {
    BaseEntity::Recycle();
    paths.clear();
    OnStair = false;
}

void WalkingEntity::ShiftY(float by) {
    BaseEntity::ShiftY(by);
    // The points are in map coordinates too; left behind, they would pull the figure back to the
    // old height.
    for (FloorPath& point : paths) point.y += by;
}

void WalkingEntity::PushPath(const MapFloor& floor, float offsetY, float bossOffsetY) {
    for (const FloorPath& point : floor.GetPathInfo()) paths.push_back(point);
    // Only the last point is raised. The queue must not be empty here, so a first floor needs at
    // least one point.
    paths.back().y += floor.IsBoss ? bossOffsetY : offsetY;
}

// What is left of a step at one point carries on to the next, so the party keeps its pace at any world speed.
bool WalkingEntity::UpdatePath(float step) {
    // With a step of 3, a point 2 away and the next 4 further, it reaches the first, has 1 left
    // and goes a quarter of the way to the second. The queue must not be empty on entry, and its
    // last point must have end set, because emptiness is checked only after such a point.
    while (step > 0) {
        const FloorPath point = paths.front();
        SetDicrection(point.dir);
        OnStair = point.dir != Direction::Left && point.dir != Direction::Right;

        const engine::Vec2 from = Position();
        engine::Vec2 to{point.x, OnStair ? point.y : from.y};
        // A point already behind it counts as reached at no cost, so the figure doesn't slide
        // backwards.
        if (!OnStair && Facing() * (to.x - from.x) < 0) to = from;
        const float distance = engine::Distance(from, to);
        StepTo(distance > step ? engine::Lerp(from, to, step / distance) : to);
        if (distance > step) return false;

        step -= distance;
        paths.erase(paths.begin());
        if (!point.end) continue;
        FloorId = point.floorId;
        OnStair = false;
        if (paths.empty()) return true;
    }
    return false;
}
