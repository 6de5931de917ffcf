#pragma once

#include <string_view>

#include "battle/map/MapConfig.h"

namespace engine {
class Node;
}
class MapFloor;

enum class Direction { None, Left, Right, LeftBottom, RightBottom, Center, Top, Bottom };

// The measures of the tower in world units. A point in map coordinates is in the world once the map's height is added.
class MapUtil {
public:
    static constexpr float ScreenHalfW = MapConfig::DesignWidth * MapConfig::HalfPixelScale;
    static constexpr float ScreenHalfH = MapConfig::DesignHeight * MapConfig::HalfPixelScale;
    static constexpr float LayerHarfH = MapConfig::LayerHeight * MapConfig::HalfPixelScale;
    static constexpr float BossLayerHalfH = MapConfig::BossLayerHeight * MapConfig::HalfPixelScale;
    static constexpr float StairEdgePixW = MapConfig::StairEdge * MapConfig::PixelScale;

    static constexpr float StairPixW(bool half) { return MapConfig::StairWidth * Unit(half); }
    static constexpr float StairPixH(bool half) { return MapConfig::StairHeight * Unit(half); }
    // From the middle of a floor down to its lower edge.
    static constexpr float FloorPosY(bool boss) { return boss ? BossLayerHalfH : LayerHarfH; }
    static constexpr float StairPosX(Direction dir) {
        return Sign(dir) * (ScreenHalfW - StairPixW(true) + StairEdgePixW);
    }
    static constexpr float StairPosY(bool boss) {
        return MapConfig::HalfPixelScale * (boss ? MapConfig::BossLayerHeight - MapConfig::BossStairHeight - 18
                                                 : MapConfig::LayerHeight - MapConfig::StairHeight);
    }
    // The middle of a map's first floor.
    static float LayerPosY();
    // Where a hero who faces that way waits for a boss's entrance.
    static constexpr float CrazyPositionX(Direction dir) { return -Sign(dir) * (ScreenHalfW - MapConfig::CrazyMoveX); }

    static constexpr bool IsLeft(Direction dir) { return dir == Direction::Left || dir == Direction::LeftBottom; }
    // Which way along x: whatever does not point left counts as right.
    static constexpr float Sign(Direction dir) { return IsLeft(dir) ? -1.f : 1.f; }
    static Direction ReverseDir(Direction dir);

    static engine::Vec2 GetMonsterPos(const MapFloor& floor, int count, int index);
    static engine::Vec2 GetFireBallPos(const MapFloor& floor, int count, int index);

    static engine::Vec2 ConvertWorldToUI(engine::Vec2 world);
    // Where a point of the map lies in the overlay, which scrolls with it.
    static engine::Vec2 MapToOverlay(engine::Vec2 mapPoint);

    // Without a parent: at the top of the scene.
    static engine::Node* CreateObject(engine::Node* parent, std::string_view name, engine::Vec3 pos = {});

private:
    static constexpr float Unit(bool half) { return half ? MapConfig::HalfPixelScale : MapConfig::PixelScale; }
};
