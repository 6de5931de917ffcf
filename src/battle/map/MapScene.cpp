/*
 * Scrolls the tower by moving one root node under which the other roots hang. FocusCenter and
 * MoveBy work out a target height, MoveTo jumps or glides there, and OnMapMove may refuse a step
 * upwards. Each change of height ends in SetY, which tells the listeners.
 */
#include "battle/map/MapScene.h"

#include "battle/director/GameMgr.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "engine/scene/NodeTweens.h"

namespace {

// Any lower, and the top of the tower would show.
constexpr float MinPosY = -MapUtil::LayerHarfH * (MapConfig::EmptyFloorCount - 1) * 2;

}  // namespace

MapScene::MapScene()
    : Root(MapUtil::CreateObject(nullptr, "map_root")),
      BgRoot(MapUtil::CreateObject(Root, "bg")),
      FloorRoot(MapUtil::CreateObject(Root, "floors")),
      EffectRoot(MapUtil::CreateObject(Root, "effect", {0, 0, MapConfig::ItemLayerOrder})),
      HeroRoot(MapUtil::CreateObject(Root, "hero")),
      EnemyRoot(MapUtil::CreateObject(Root, "enemy")),
      WorldSceneRoot(MapUtil::CreateObject(Root, "world_root")),
      BulletRoot(MapUtil::CreateObject(Root, "bullet", {0, 0, MapConfig::ItemLayerOrder})) {
    HeroRoot->masked = true;
    ResetRootZOrder(false);
}

void MapScene::FocusCenter(float time, bool force) {
    const HeroEntity* hero = HeroEntity::MainHero();
    if (!hero || !(force || hero->OnStair)) return;
    // With the hero at -4 the target is 2.5 + 4 = 6.5; a map already that high or higher stays
    // put.
    if (const float y = FocusY - hero->Position().y; y > Position().y) MoveTo(y, time);
}

void MapScene::MoveBy(float y, float time) {
    ClearMoveAction();
    // From height 3, a `y` of 2 leads to 1; the limit applies to the target.
    MoveTo(std::max(Position().y - y, MinPosY), time);
}

void MapScene::MoveTo(float y, float time) {
    if (time <= 0) return OnMapMove(y);
    ClearMoveAction();
    _moveAction = engine::TweenValue(this, Position().y, y, time, [this](float step) { OnMapMove(step); })
                      .SetEase(engine::Ease::InOutSine)
                      .OnComplete([] { GameMgr::I().MapState = MapState::Normal; });
}

void MapScene::OnMapMove(float y) {
    // Going down is free, while a step up needs the consent of FloorCtr. A refused step leaves the
    // map where it is.
    if (y < Position().y || GameMgr::I().FloorCtr.CanMove(y)) SetY(y);
}

void MapScene::SetY(float y) {
    // Set before the signal, so that listeners reading Position() get the new height.
    Root->position.y = y;
    onGameMapMoved.Emit(y);
}

// Skips the CanMove check: if the contents went up by 3, the root goes down by 3 and the picture
// stands still.
void MapScene::ShiftY(float by) { SetY(Position().y - by); }

void MapScene::ClearMoveAction() {
    if (!Scrolling()) return;
    _moveAction.Kill();
    // An interrupted scroll does not run to its end, so the state is restored here.
    GameMgr::I().MapState = MapState::Normal;
}

void MapScene::Shake() {
    shakeTween.Kill();
    // Back to rest first, or the offset of a broken-off shake would remain. Walls, hero and
    // monsters have other roots and keep still.
    FloorRoot->position = {};
    shakeTween = engine::Shake(FloorRoot, {.seconds = 0.5f, .strength = 0.06f, .vibrato = 40, .randomness = 50});
}

void MapScene::ResetRootZOrder(bool isWorldBoss) {
    HeroRoot->position.z = isWorldBoss ? MapConfig::EnemyLayerOrder : MapConfig::HeroLayerOrder;
    EnemyRoot->position.z = isWorldBoss ? MapConfig::HeroLayerOrder : MapConfig::EnemyLayerOrder;
}

void MapScene::Clear() {
    shakeTween.Kill();
    FloorRoot->position = {};
    // Stopped before the height is reset, so that no later step moves the map away from 0.
    _moveAction.Kill();
    SetY(0);
}
