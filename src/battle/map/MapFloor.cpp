/*
 * Places, dresses and retires one storey of the tower, and answers questions about its geometry.
 * RefreshFloor first derives the boss flag and the side from the storey's data, because pictures,
 * height and stair all depend on them. Walkway, stair and effects hang under one node and the wall
 * under another, so height and visibility must be set on both. FloorFactory keeps ownership of the
 * storeys and lends them out again after Recycle.
 */
#include "battle/map/MapFloor.h"

#include <algorithm>

#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/map/MapResource.h"
#include "battle/map/MapScene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr float HalfStrip = MapConfig::FloorHeight * MapConfig::HalfPixelScale;

}  // namespace

MapFloor::MapFloor(MapScene& map)
    : _root(map.FloorRoot->Add("floor_root")),
      _floor(_root->Add<engine::Sprite>("floor")),
      _stair(_root->Add<engine::Sprite>("stair")),
      _wall(map.BgRoot->Add<engine::Sprite>("wall")) {}

void MapFloor::RefreshFloor(const MapResource& mapRes, const GameLayerParam& param, const MapFloor* preFloor) {
    FloorType = param.Type;
    FloorId = param.Id;
    FloorIndex = param.Index;
    IsBoss = FloorType == ::FloorType::Boss;
    // Sides alternate from the hero's starting layer: with HeroInitLayer 4, floors 4 and 6 get
    // Left, 5 gets Right, and so does 3, since -1 % 2 is -1 and not 0.
    Direction = (FloorId - GameMgr::I().HeroInitLayer) % 2 == 0 ? ::Direction::Left : ::Direction::Right;

    _root->SetActive(true);
    _wall->SetActive(true);
    SetSprite(mapRes);
    UpdatePosition(preFloor);
    CheckSpecialEffect();
}

void MapFloor::SetSprite(const MapResource& mapRes) {
    _floor->SetActive(!IsBoss);
    _floor->picture = mapRes.Floor;
    _stair->picture = IsBoss ? mapRes.BossStair : mapRes.Stair;
    _wall->picture = IsBoss ? mapRes.BossLayerSprite : mapRes.Wall(FloorId);
}

void MapFloor::UpdatePosition(const MapFloor* preFloor) {
    // The upper edge meets the lower edge of the floor above: a centre at 0 with half-heights of 1
    // and 2 puts this one at -3.
    if (preFloor) SetY(preFloor->PosY() - preFloor->HalfHeight() - HalfHeight());
    PreFloorIsBoss = preFloor && preFloor->IsBoss;
    ResetPosition();
}

void MapFloor::ResetPosition() {
    _floor->position = {0, -HalfHeight(), -1};
    _stair->position = {StairPosX(), MapUtil::StairPosY(IsBoss), -3};
    _stair->flipX = _floor->flipX = Direction == ::Direction::Right;
    _stair->SetActive(FloorIndex > 0 && !PreFloorIsBoss);
}

void MapFloor::SetY(float y) { _root->position.y = _wall->position.y = y; }

void MapFloor::Update(float dt) {
    _grassList.remove_if([dt](GrassEffect& grass) {
        grass.Update(dt);
        if (!grass.Over()) return false;
        // The monster may be gone before its grass is over; if it is still there, the debuff ends
        // with the patch.
        if (EnemyEntity* monster = GameMgr::I().EnemyCtr.GetEnemyById(grass.MonsterId))
            monster->RemoveSuitSkill(DeBuffSkillType::Gress);
        grass.Wither();
        return true;
    });
}

void MapFloor::Recycle() {
    _boxFloorEffect.reset();
    _iceEffect.reset();
    _grassList.clear();
    _root->SetActive(false);
    _wall->SetActive(false);
}

// ---- Geometry

float MapFloor::GroundY() const {
    return PosY() - HalfHeight() + (IsBoss ? MapConfig::EntityBossSpinePoxY : MapConfig::EntitySpinePoxY);
}

float MapFloor::WalkY() const { return IsBoss ? GroundY() : PosY() - HalfHeight(); }

engine::Vec2 MapFloor::GetStairPos() const {
    return {StairPosX() - MapUtil::Sign(Direction) * MapUtil::StairPixW(true) / 4, PosY()};
}

// Waypoints in walking order, the last one marked as the end. The top is the lower edge of the
// floor above, which is WalkY of an ordinary one. The case after a boss's hall comes first, so it
// also covers a hall that follows another. The stair into a hall turns once: one stair width
// outwards, then back to x. An ordinary stair is a single run inwards: with outwards 1, x 3 and a
// width of 1, it leads from 3 to 2.
std::vector<FloorPath> MapFloor::GetPathInfo() const {
    const float outwards = MapUtil::Sign(Direction);
    const auto downAndOut = outwards > 0 ? ::Direction::RightBottom : ::Direction::LeftBottom;
    const auto downAndIn = MapUtil::ReverseDir(downAndOut);
    const float top = PosY() + HalfHeight(), run = outwards * MapUtil::StairPixW(true);
    const auto point = [this](float x, float y, ::Direction dir, bool end = false) {
        return FloorPath{x, y, dir, end, IsBoss, FloorId};
    };

    if (PreFloorIsBoss) {
        const float offScreen = outwards * (MapUtil::ScreenHalfW + 1);
        return {point(offScreen, top, Direction), point(offScreen, WalkY(), downAndIn, true)};
    }
    if (IsBoss) {
        const float x = StairPosX() - outwards * 0.3f;
        return {point(x, top, Direction), point(x + run, top - MapUtil::StairPixH(false), downAndOut),
                point(x, WalkY(), downAndIn, true)};
    }
    const float x = StairPosX() + outwards * 0.3f;
    return {point(x, top, Direction), point(x - run, WalkY(), downAndIn, true)};
}

// Tests the lower edge less one stair height: with a ScreenHalfH of 5 and a stair of 1, the floor
// counts until that edge reaches 11.
bool MapFloor::InScene(float mapY) const {
    return PosY() + mapY - MapUtil::StairPixH(true) - HalfHeight() < 2 * MapUtil::ScreenHalfH;
}

// An ordinary floor reaches half a strip below its band, so for a height in that overlap the floor
// beneath answers true as well.
bool MapFloor::CheckClick(float y) const {
    return y > PosY() - HalfHeight() - (IsBoss ? 0 : HalfStrip) && y < PosY() + HalfHeight();
}

float MapFloor::DropY() const { return IsBoss ? GroundY() : WalkY() + HalfStrip; }

// ---- Effects

void MapFloor::CheckSpecialEffect() {
    if (FloorType != ::FloorType::Box) return _boxFloorEffect.reset();
    // A box floor refreshed again keeps the effect it has instead of restarting it.
    if (_boxFloorEffect) return;
    _boxFloorEffect.emplace(_root, MapConfig::ChestFloorSpineRes);
    _boxFloorEffect->SetPosition({0, 0, MapConfig::HeroLayerOrder - 0.1f});
    _boxFloorEffect->Play("animation", true);
}

void MapFloor::ClearSpecialEffect() {
    if (_boxFloorEffect) _boxFloorEffect->FadeAway();
}

void MapFloor::AddIceEffect() {
    if (_iceEffect) _iceEffect->Recycle();
    // The reference points into the optional's own storage, so the handler may use it for as long
    // as this effect exists.
    SpineEffect& ice = _iceEffect.emplace(_root, MapConfig::SkillIceSpineRes);
    ice.SetPosition({0, IsBoss ? -0.07f : -0.15f, -5});
    ice.SetScale({_stair->flipX ? -1.f : 1.f, 1});
    ice.Complete.Connect(&ice, [&ice] { ice.FadeAway(); });
    ice.Play(IsBoss ? "big" : "small");
}

void MapFloor::AddGrass(engine::Vec2 pos, int monsterId, int time, float skillValue) {
    // One patch for each monster, so that GetGrass has a single match. Only the x of the given
    // point counts; the height follows from the kind of floor.
    _grassList.remove_if([=](const GrassEffect& old) { return old.MonsterId == monsterId; });
    const engine::Vec3 place{pos.x, IsBoss ? -1.27f : 0.05f - HalfHeight(), -2};
    GrassEffect& grass = _grassList.emplace_back(_root, place, IsBoss ? 2.f : 1.f, time);
    grass.MonsterId = monsterId;
    grass.SkillValue = skillValue;
    const EnemyEntity* monster = GameMgr::I().EnemyCtr.GetEnemyById(monsterId);
    if (!monster || !monster->Alive()) grass.MakeFlower();
}

GrassEffect* MapFloor::GetGrass(int monsterId) {
    const auto found = std::ranges::find(_grassList, monsterId, &GrassEffect::MonsterId);
    return found == _grassList.end() ? nullptr : &*found;
}

// A reused floor still carries its former id, side and height, and stays hidden until
// RefreshFloor.
MapFloor* FloorFactory::Create(MapScene& map) {
    if (_floors.empty()) return all.emplace_back(std::make_unique<MapFloor>(map)).get();
    MapFloor* floor = _floors.back();
    _floors.pop_back();
    return floor;
}

// Pass a floor once for each Create; listed twice, it would be lent out as two storeys.
void FloorFactory::Recycle(MapFloor* floor) {
    floor->Recycle();
    _floors.push_back(floor);
}
