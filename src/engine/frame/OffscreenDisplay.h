#pragma once

#include <memory>

#include "engine/draw/Bitmap.h"
#include "engine/draw/DrawList.h"

namespace engine {

// Turns draw lists into pixels without a window. Throws std::runtime_error if the machine has no OpenGL ES 3.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    // Returns when the pixels are done. The picture is the list's canvas times its pixel scale.
    void Render(const DrawList& list);
    // What was rendered last.
    Bitmap Pixels();
    int DrawCalls() const;

private:
    struct Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace engine
