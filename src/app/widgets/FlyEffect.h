#pragma once

#include <string>

#include "engine/math/Geometry.h"

// One burst of icons, in root coordinates: FlyEffect::Play({.url = coin, .toPos = purse, .distance = 300}).
struct FlyEffetParam {
    std::string url{};
    engine::Vec2 fromPos = engine::ScreenSize / 2;
    engine::Vec2 toPos = engine::ScreenSize / 2;
    int count = 10;
    float distance = 170;  // how far they scatter
    float outTime = 0.4f;
    float midPauseTime = 0.25f;
    float flyTime = 0.8f;
};

// Icons that spring out of a point, hang for a moment and fly to a target, over every window.
class FlyEffect {
public:
    static void Play(const FlyEffetParam& param);
};
