#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

// The tower as a whole: a root for each kind of content, which scroll up together as the party goes down.
class MapScene : public engine::Owner {
public:
    // The world height at which the hero is held.
    static constexpr float FocusY = 2.5f;

    MapScene();

    engine::Vec3 Position() const { return Root->position; }
    bool Scrolling() const { return _moveAction.Running(); }

    // Keeps the hero from sinking below his place on the screen. Unless forced, only while he is on a stair.
    void FocusCenter(float time, bool force);
    // A positive `y` moves the map down.
    void MoveBy(float y, float time);
    // Makes up for everything on the map having been moved by that much.
    void ShiftY(float by);
    void Shake();
    // The world boss towers in front of the party; other monsters stand behind it.
    void ResetRootZOrder(bool isWorldBoss);
    void Clear();

    engine::Node* const Root;
    engine::Node* const BgRoot;
    engine::Node* const FloorRoot;
    engine::Node* const EffectRoot;
    engine::Node* const HeroRoot;
    engine::Node* const EnemyRoot;
    engine::Node* const WorldSceneRoot;
    engine::Node* const BulletRoot;

    engine::Signal<float> onGameMapMoved;  // the new height

private:
    void MoveTo(float y, float time);
    void OnMapMove(float y);
    void SetY(float y);
    void ClearMoveAction();

    engine::Tween _moveAction, shakeTween;
};
