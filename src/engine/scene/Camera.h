#pragma once

#include "engine/math/Geometry.h"

namespace engine {

// Looks straight at the scene. Screen points are the interface's: logical pixels from the top left corner, y down.
struct Camera {
    Vec3 position{0, 0, -100};
    float orthographicSize = ScreenSize.y / PixelsPerUnit / 2;  // half the height it sees, in world units

    Affine View() const {
        const float zoom = ScreenSize.y / 2 / orthographicSize;
        return Affine::From(ScreenSize / 2, 0, {zoom, -zoom}) * Affine::Translation(-position.XY());
    }
    Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return View().Inverse().Apply(screen); }
};

}  // namespace engine
