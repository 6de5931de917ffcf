#pragma once

// The two measures of the map that the rules need in order to describe a party and its floors to the battle scene.
struct MapUnits {
    static constexpr float PixelScale = 0.01f;  // World units per design pixel.
    static constexpr int EmptyFloorCount = 2;   // Bare floors shown before the first real one.
};
