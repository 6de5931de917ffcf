/*
 * Computes where monsters and fireballs stand on a tower floor, mirrored by the floor's direction,
 * and turns map points into overlay points.
 */
#include "battle/map/MapUtil.h"

#include "battle/BattleHud.h"
#include "battle/director/GameMgr.h"
#include "battle/map/MapFloor.h"
#include "battle/map/MapScene.h"
#include "engine/scene/Scene.h"

float MapUtil::LayerPosY() {
    return BattleHud::I().TopWorldPositionY() - LayerHarfH * (3 - 2 * MapConfig::EmptyFloorCount);
}

Direction MapUtil::ReverseDir(Direction dir) {
    switch (dir) {
        case Direction::Left: return Direction::Right;
        case Direction::Right: return Direction::Left;
        case Direction::LeftBottom: return Direction::RightBottom;
        case Direction::RightBottom: return Direction::LeftBottom;
        case Direction::Top: return Direction::Bottom;
        case Direction::Bottom: return Direction::Top;
        default: return dir;
    }
}

engine::Vec2 MapUtil::GetMonsterPos(const MapFloor& floor, int count, int index) {
    if (!floor.IsBoss) return GetFireBallPos(floor, count, index);
    // A boss ignores count and index: he stands 2 units in from the screen edge, on the side the
    // floor's direction points away from.
    return {-Sign(floor.Direction) * (ScreenHalfW - 2), floor.GroundY()};
}

engine::Vec2 MapUtil::GetFireBallPos(const MapFloor& floor, int count, int index) {
    constexpr float Spacing = 1.1f;
    const float awayFromStair = -Sign(floor.Direction) * (StairPixW(true) + 0.2f);
    // Integer division puts slot 0 in the middle for odd counts: 3 gives -1, 0, 1, while 4 gives
    // -2 to 1, half a spacing off to the left.
    const int slot = index - count / 2;
    return {static_cast<float>(slot) * Spacing + awayFromStair, floor.GroundY()};
}

engine::Vec2 MapUtil::ConvertWorldToUI(engine::Vec2 world) { return engine::Scene::I().camera.WorldToScreen(world); }

engine::Vec2 MapUtil::MapToOverlay(engine::Vec2 mapPoint) {
    const engine::Vec2 scrolled{0, GameMgr::I().Map.Position().y};
    // The scroll goes in twice: in world units to reach the world point, and in pixels afterwards,
    // because the overlay itself scrolls.
    return ConvertWorldToUI(mapPoint + scrolled) + scrolled * engine::PixelsPerUnit;
}

engine::Node* MapUtil::CreateObject(engine::Node* parent, std::string_view name, engine::Vec3 pos) {
    engine::Node* node = (parent ? *parent : engine::Scene::I().Root()).Add(std::string(name));
    node->position = pos;
    return node;
}
