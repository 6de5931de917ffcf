#include "engine/scene/NodeTweens.h"

namespace engine {

namespace {

// The field is part of the node, which owns the tween and so outlives it.
template <class T>
Tween TweenField(Node* node, T& field, T to, float seconds) {
    return TweenTo(
        node, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}

}  // namespace

Tween MoveTo(Node* node, Vec3 position, float seconds) { return TweenField(node, node->position, position, seconds); }
Tween FadeTo(Node* node, float alpha, float seconds) { return TweenField(node, node->color.a, alpha, seconds); }

Tween Shake(Node* node, const ShakeStyle& style) {
    return TweenShake(node, style, [node, rest = node->position](Vec2 offset) { node->position = rest + offset; });
}

}  // namespace engine
