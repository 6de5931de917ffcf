#pragma once

#include "core/Singleton.h"
#include "engine/scene/Camera.h"

// The camera of the battle. It stands still while the map scrolls, and only closes in on a dying boss.
class CameraCtr : public BSingleton<CameraCtr> {
public:
    static engine::Camera& Main();
    // Fits the camera to the screen, so that the whole width of the tower shows.
    static void CheckCamera() { I().Reset(); }
    // The camera's resting size over the design's. The screen is letterboxed to the design, so they never differ.
    static constexpr float Scale = 1;

    void FocusTo(engine::Vec2 center);
    void Restore();
    void Reset();

private:
    void Glide(engine::Vec2 to, float size, float speed);

    bool _cameraInTweening = false;
};
