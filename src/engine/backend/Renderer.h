#pragma once

#include <GLES3/gl3.h>

#include <optional>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/DrawList.h"

namespace engine {

// Real pixels, from the bottom left corner of a framebuffer.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// A framebuffer in memory.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    GLuint framebuffer = 0;
    Viewport area;

private:
    GLuint storage = 0;
};

// Draws lists in the current OpenGL ES 3 context. There is one texture and one way of blending (premultiplied, in which
// no alpha means adding light), and grey pictures are copies in the atlas, so only a clip or a shine ends a draw call.
class Renderer : private Atlas::Texture {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    ~Renderer() override;

    // Clears the whole framebuffer and fills the viewport with the list's canvas.
    void Render(const DrawList& list, GLuint framebuffer, const Viewport& viewport);
    int DrawCalls() const { return drawCalls; }

private:
    void Write(int x, int y, const Bitmap& pixels) override;
    void FinishDrawing() override;

    void MakeAtlas(int width);
    void UseProgram(const DrawList& list, const Rect& shine);
    void Queue(const DrawList::Quad& quad, float pixelScale);

    GLuint plainProgram, shineProgram;
    GLuint texture = 0, vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    int largestSide = 0, atlasWidth = 0;
    std::optional<Atlas> atlas;
    std::vector<DrawList::Corner> queued;
    int drawCalls = 0;
};

}  // namespace engine
