#pragma once

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"

// A square picture of one colour.
inline engine::Picture Swatch(engine::Pixel color, int side = 100) {
    const auto length = static_cast<float>(side);
    return {.size = {length, length}, .paint = [=] { return engine::Bitmap(side, side, color); }};
}
