#pragma once

#include <string>

#include "engine/math/Geometry.h"

// One burst of icons, in root coordinates: FlyEffect::Play({.url = coin, .toPos = purse, .distance = 300}).
struct FlyEffetParam {
    static constexpr int DefaultCount = 10;
    static constexpr float DefaultDistance = 170, DefaultOutTime = 0.4f, DefaultHoldTime = 0.25f, DefaultFlyTime = 0.8f;

    std::string url{};
    engine::Vec2 fromPos = engine::ScreenSize / 2;
    engine::Vec2 toPos = engine::ScreenSize / 2;
    int count = DefaultCount;
    float distance = DefaultDistance;  // how far they scatter
    float outTime = DefaultOutTime;
    float midPauseTime = DefaultHoldTime;
    float flyTime = DefaultFlyTime;
};

// Icons that spring out of a point, hang for a moment and fly to a target, over every window.
class FlyEffect {
public:
    static void Play(const FlyEffetParam& param);
};
