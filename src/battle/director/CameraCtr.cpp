/*
 * Moves the scene's one camera between its resting place and a close-up. FocusTo starts the
 * close-up and Restore undoes it, both through Glide, while Reset jumps back at once.
 */
#include "battle/director/CameraCtr.h"

#include <utility>

#include "battle/map/MapUtil.h"
#include "config/CalcUtil.h"
#include "engine/scene/Scene.h"
#include "engine/time/Tween.h"

namespace {

constexpr float DefaultSize = MapUtil::ScreenHalfH * CameraCtr::Scale;
constexpr engine::Vec3 DefaultPos{0, 0, MapConfig::MainCameraOrder};

}  // namespace

engine::Camera& CameraCtr::Main() { return engine::Scene::I().camera; }

void CameraCtr::FocusTo(engine::Vec2 center) {
    Reset();
    _cameraInTweening = true;
    const CalcUtil& tuning = CalcUtil::I();
    // No further than the tower's walls.
    const float reach = std::abs((tuning.CameraScale - 1) * MapUtil::ScreenHalfW);
    Glide({std::clamp(center.x, -reach, reach), center.y}, tuning.CameraScale * DefaultSize, tuning.CameraSpeed);
}

void CameraCtr::Restore() {
    // Does nothing unless FocusTo came before, and clears the flag so that a second call starts no
    // new glide.
    if (std::exchange(_cameraInTweening, false)) Glide({}, DefaultSize, CalcUtil::I().CameraRestoreSpeed);
}

void CameraCtr::Reset() {
    engine::KillTweens(this);
    _cameraInTweening = false;
    Main() = {DefaultPos, DefaultSize};
}

void CameraCtr::Glide(engine::Vec2 to, float size, float speed) {
    engine::KillTweens(this);
    const engine::Camera from = Main(), target{{to, DefaultPos.z}, size};
    // The distance alone sets the duration, and the size changes over the same time.
    engine::Animate(this, engine::Distance(from.position.XY(), to) / speed, [from, target](float t) {
        Main() = {engine::Lerp(from.position, target.position, t),
                  engine::Lerp(from.orthographicSize, target.orthographicSize, t)};
    });
}
