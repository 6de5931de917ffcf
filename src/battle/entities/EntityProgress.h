#pragma once

#include "engine/scene/Sprite.h"

// The hit-point bar at a monster's feet. A pale bar behind it trails after each loss.
class EntityProgress {
public:
    explicit EntityProgress(engine::Node* parent);

    void ShowProgress(double percent);
    void Update(float dt);
    void Hide();
    // It reads from left to right whichever way the monster faces.
    void UpdateScale(float parentScaleX) { _root->scale.x = parentScaleX > 0 ? 1.f : -1.f; }

private:
    engine::Node* _root;
    engine::Sprite* _barEffect;
    engine::Sprite* _bar;
};
