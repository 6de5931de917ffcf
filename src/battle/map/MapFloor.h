#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "battle/effects/GrassEffect.h"
#include "battle/map/MapUtil.h"
#include "contracts/BattleParams.h"
#include "engine/time/Tween.h"

namespace engine {
class Sprite;
}
class MapResource;
class MapScene;

// A point on the way down to a floor.
struct FloorPath {
    float x = 0, y = 0;
    Direction dir = Direction::None;  // of the stretch that ends here
    bool end = false;                 // the walker has arrived
    bool boss = false;
    int floorId = 0;
};

// One storey of the tower: its wall, its walkway, the stair that leads down into it, and what grows or glows there.
class MapFloor : public engine::Owner {
public:
    explicit MapFloor(MapScene& map);

    // Without a floor above, it stays at the height it has.
    void RefreshFloor(const MapResource& mapRes, const GameLayerParam& param, const MapFloor* preFloor);
    void UpdatePosition(const MapFloor* preFloor);
    void SetY(float y);
    void Update(float dt);
    void Recycle();

    // ---- Geometry, in map coordinates
    // The middle of its band.
    float PosY() const { return _root->position.y; }
    float HalfHeight() const { return MapUtil::FloorPosY(IsBoss); }
    // Where monsters stand.
    float GroundY() const;
    // Where the party walks, before each member's own offset.
    float WalkY() const;
    float StairPosX() const { return MapUtil::StairPosX(Direction); }
    // Halfway down its stair.
    engine::Vec2 GetStairPos() const;
    std::vector<FloorPath> GetPathInfo() const;
    // False once it has scrolled far enough out at the top.
    bool InScene(float mapY) const;
    // Whether a drop at that height belongs to this floor, and where it would land.
    bool CheckClick(float y) const;
    float DropY() const;

    // ---- Effects
    void ClearSpecialEffect();
    void AddIceEffect();
    void AddGrass(engine::Vec2 pos, int monsterId, int time, float skillValue);
    GrassEffect* GetGrass(int monsterId);

    ::FloorType FloorType = ::FloorType::None;
    int FloorId = 0;
    int FloorIndex = 0;
    bool IsBoss = false;
    bool PreFloorIsBoss = false;                // then the party comes in from the side, not by a stair
    ::Direction Direction = ::Direction::Left;  // the side of its stair; the party walks away from it

private:
    void SetSprite(const MapResource& mapRes);
    void ResetPosition();
    void CheckSpecialEffect();

    engine::Node* _root;
    engine::Sprite* _floor;
    engine::Sprite* _stair;
    engine::Sprite* _wall;
    std::optional<SpineEffect> _boxFloorEffect, _iceEffect;
    std::list<GrassEffect> _grassList;
};

// Keeps the floors that have scrolled away for the ones to come.
class FloorFactory {
public:
    MapFloor* Create(MapScene& map);
    void Recycle(MapFloor* floor);

private:
    std::vector<std::unique_ptr<MapFloor>> all;
    std::vector<MapFloor*> _floors;
};
