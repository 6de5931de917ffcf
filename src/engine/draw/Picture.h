#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

struct AtlasEntry;
struct Bitmap;

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Something to draw. It knows its size at once; its pixels are fetched only if it reaches a renderer.
struct Picture {
    std::string path;
    Vec2 size;                    // logical pixels
    std::optional<Insets> slice;  // the borders that keep their size when it is stretched
    bool framed = false;          // an icon that comes on a tile of its own

    std::function<Bitmap()> paint;  // straight alpha; with a path, it may run on any thread
    bool fixedSize = false;         // made for the size at which it is drawn, so needs no reduced copies
    mutable std::shared_ptr<AtlasEntry> plain, grey;  // the renderer's notes
};

// Pictures live until ResetGlobals(). A path has no extension and its case does not matter; "ui://package/item" is
// "ui/package/item".
const Picture* FindPicture(std::string_view path);
// The same, but a missing picture is logged as an error, once. An empty path is no picture and no error.
const Picture* LoadPicture(std::string_view path);
// Every picture whose path starts so, sorted.
std::vector<std::string> PicturePaths(std::string_view prefix = {});

// Built in, and white: a plain square, and a disc that fades from its centre to its rim.
const Picture& SolidPicture();
const Picture& GlowPicture();

}  // namespace engine
