#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Tween.h"

namespace engine {

// Tweens owned by the node, from the value it has when they start: KillTweens(node) stops them.
Tween MoveTo(Node* node, Vec3 position, float seconds);
Tween FadeTo(Node* node, float alpha, float seconds);
// About the position it has now.
Tween Shake(Node* node, const ShakeStyle& style);

}  // namespace engine
