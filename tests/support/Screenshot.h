#pragma once

#include <cstdlib>
#include <string>

#include "engine/frame/FrameDriver.h"
#include "engine/frame/OffscreenDisplay.h"

// The pixels of a draw list. To look at them, set DOWNSPIRE_SHOTS to a folder: they are saved there as `name`.png.
inline engine::Bitmap Screenshot(const engine::DrawList& list, const std::string& name) {
    engine::OffscreenDisplay display;
    display.Render(list);
    engine::Bitmap pixels = display.Pixels();
    if (const char* folder = std::getenv("DOWNSPIRE_SHOTS")) {
        engine::WritePng(std::filesystem::path(folder) / (name + ".png"), pixels);
    }
    return pixels;
}

// The scene and the interface as a frame of no duration leaves them.
inline engine::Bitmap Screenshot(const std::string& name, float pixelScale = 1) {
    engine::DrawList list;
    list.Reset(pixelScale);
    engine::StepFrame(0, &list);
    return Screenshot(list, name);
}
