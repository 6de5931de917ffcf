/*
 * Turns a draw list into OpenGL calls. For each batch, Render picks a program, sets the scissor
 * and queues the quads, whose pictures the atlas places in one shared texture; FinishDrawing then
 * sends the queue to the driver in one call. The atlas reaches back into the renderer through
 * Write and FinishDrawing. The vertex array, vertex buffer and texture stay bound from the
 * constructor on, and the drawing code relies on that.
 */
#include "engine/backend/Renderer.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#include "engine/time/Time.h"

namespace engine {

namespace {

using Corner = DrawList::Corner;

// As many as 16-bit indices reach.
constexpr size_t mostQuads = 65536 / 4;

// Canvas coordinates run down from the top left and clip space runs up, hence the negative y
// scale: canvas y 0 becomes 1, and the full height becomes -1. The value along runs from 0 at the
// shine area's top left corner to 1 at its bottom right, slanted by the half weight on y. The max
// keeps an area of no size from dividing by zero.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform vec2 canvas;
uniform vec4 shineArea;
out vec2 uv;
out vec4 color;
out float along;
void main() {
    uv = texel;
    color = tint;
    vec2 inArea = position - shineArea.xy;
    along = (inArea.x + 0.5 * inArea.y) / max(shineArea.z + 0.5 * shineArea.w, 1.0);
    gl_Position = vec4(position / canvas * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Kept this bare because a software rasteriser runs it for every pixel.
constexpr const char* plainShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(atlas, uv) * color; })";

// With premultiplied colours, base.aaa is white at the pixel's own opacity, so the band never
// lights up transparent parts. It is strongest within 0.02 of the sweep and gone at 0.12.
constexpr const char* shineShader = R"(#version 300 es
precision highp float;
uniform sampler2D atlas;
uniform float sweep;
in vec2 uv;
in vec4 color;
in float along;
out vec4 pixel;
void main() {
    vec4 base = texture(atlas, uv) * color;
    float light = 0.42 * (1.0 - smoothstep(0.02, 0.12, abs(along - sweep)));
    pixel = vec4(mix(base.rgb, max(base.rgb, base.aaa), light), base.a);
})";

GLuint LinkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, {GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(static_cast<GLenum>(kind));
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when its program is deleted.
        glDeleteShader(shader);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    // A shader that failed to compile also makes the link fail, so this one check covers both
    // steps.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
}

void Copy(GLuint source, const Viewport& from, GLuint target, const Viewport& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

// Halves the picture that many times and doubles it back; the filtering on the way does the blurring.
void Blur(GLuint framebuffer, const Viewport& area, int halvings) {
    // Rounded up so that no side reaches zero. Three halvings of 1920 x 1080 go through 960 x 540
    // and 480 x 270 to 240 x 135.
    const RenderTarget half((area.width + 1) / 2, (area.height + 1) / 2);
    Copy(framebuffer, area, half.framebuffer, half.area);
    if (halvings > 1) Blur(half.framebuffer, half.area, halvings - 1);
    Copy(half.framebuffer, half.area, framebuffer, area);
}

// Edges are rounded rather than sizes, so clips that touch on the canvas also touch in pixels.
// OpenGL counts y from the bottom: on a canvas 100 high in a viewport 200 high, a clip from y 10
// to 30 has edges at 20 and 60, and starts 200 - 60 = 140 above the viewport's bottom with a
// height of 40.
void Scissor(const Rect& clip, Vec2 canvas, const Viewport& viewport) {
    auto x = [&](float at) {
        return static_cast<int>(std::lround(at / canvas.x * static_cast<float>(viewport.width)));
    };
    auto y = [&](float at) {
        return static_cast<int>(std::lround(at / canvas.y * static_cast<float>(viewport.height)));
    };
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + x(clip.x), viewport.y + viewport.height - y(clip.MaxY()), x(clip.MaxX()) - x(clip.x),
              y(clip.MaxY()) - y(clip.y));
}

// The logical size that the quad's whole picture would have, were all of it drawn at this scale.
Vec2 WholeSize(const DrawList::Quad& quad) {
    const auto& [a, b, c, d] = quad.corners;
    // Slices are stretched unevenly, yet must all come from the same copy.
    const Affine uvAxes{b.uv - a.uv, d.uv - a.uv, {}};
    if (quad.picture->slice || quad.picture->fixedSize || Cross(uvAxes.xAxis, uvAxes.yAxis) == 0) {
        return quad.picture->size;
    }
    // Maps picture coordinates to canvas positions, so its axes are the sides of the whole
    // picture. A quad 50 wide that shows uv 0 to 0.5 across gives 100. The zero cross product was
    // ruled out above because such axes have no inverse.
    const Affine whole = Affine{b.position - a.position, d.position - a.position, {}} * uvAxes.Inverse();
    return {whole.xAxis.Length(), whole.yAxis.Length()};
}

}  // namespace

// Leaves its own framebuffer bound, so whoever makes one must bind the framebuffer they mean to
// draw to afterwards.
RenderTarget::RenderTarget(int width, int height) : area{0, 0, width, height} {
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
}

Renderer::Renderer() : plainProgram(LinkProgram(plainShader)), shineProgram(LinkProgram(shineShader)) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    auto attribute = [](GLuint location, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        // Colour bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));

    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < mostQuads; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2. The last index is 16383 * 4
        // + 3 = 65535, which just fits 16 bits.
        for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide);
    largestSide = std::min(largestSide, 4096);
    // Starts at half width to save memory; Render moves to the full width once the atlas is
    // crowded.
    MakeAtlas(largestSide / 2);
}

Renderer::~Renderer() {
    glDeleteTextures(1, &texture);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(plainProgram);
    glDeleteProgram(shineProgram);
}

// Storage made by glTexStorage2D cannot be resized, so growing means a new texture and an atlas
// that starts empty. On the first call the old name is 0, which glDeleteTextures ignores.
void Renderer::MakeAtlas(int width) {
    atlasWidth = width;
    glDeleteTextures(1, &texture);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, largestSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas.emplace(static_cast<Atlas::Texture&>(*this), width, largestSide);
}

void Renderer::Render(const DrawList& list, GLuint framebuffer, const Viewport& viewport) {
    // Done before any quad is queued, since queued corners hold coordinates in the current
    // texture.
    if (atlas->Crowded() && atlasWidth < largestSide) MakeAtlas(largestSide);
    atlas->BeginFrame(list);
    drawCalls = 0;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    // Empty at first, so it differs from the first batch's shine and a program is chosen with this
    // frame's canvas and time.
    std::optional<Rect> shine;
    for (size_t i = 0; i < list.Batches().size(); ++i) {
        const DrawList::Batch& batch = list.Batches()[i];
        if (batch.blurBefore) {
            // The scissor would also cut the blits that do the blurring. Earlier batches are
            // already drawn by now, as each ends with FinishDrawing.
            glDisable(GL_SCISSOR_TEST);
            // Denser pixels get a fourth halving, or the blur would look narrower on the canvas.
            Blur(framebuffer, viewport, list.PixelScale() > 1.4f ? 4 : 3);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        }
        if (shine != batch.shine) UseProgram(list, shine.emplace(batch.shine));
        Scissor(batch.clip, list.Canvas(), viewport);
        for (const DrawList::Quad& quad : list.QuadsOf(i)) Queue(quad, list.PixelScale());
        FinishDrawing();
    }
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::UseProgram(const DrawList& list, const Rect& shine) {
    const GLuint program = shine.Empty() ? plainProgram : shineProgram;
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "canvas"), list.Canvas().x, list.Canvas().y);
    if (shine.Empty()) return;

    // The band crosses in the first half of a round, and rests beyond the far edge in the second.
    constexpr double roundSeconds = 1.8;
    const auto phase = static_cast<float>(std::fmod(Time::I().UnscaledNow() / roundSeconds, 1));
    // Halfway through the round the sweep is at 1.2, beyond 1.12, where the band's last light
    // leaves the area.
    glUniform1f(glGetUniformLocation(program, "sweep"), Lerp(-0.2f, 2.6f, phase));
    glUniform4f(glGetUniformLocation(program, "shineArea"), shine.x, shine.y, shine.width, shine.height);
}

void Renderer::Queue(const DrawList::Quad& quad, float pixelScale) {
    // Located before its corners are queued, because the atlas can call FinishDrawing, which
    // empties the queue.
    const Rect place = atlas->Locate(*quad.picture, quad.grey, WholeSize(quad) * pixelScale);
    if (queued.size() == mostQuads * 4) FinishDrawing();
    for (Corner corner : quad.corners) {
        // From a share of the picture to a place in the atlas: with a minimum of 0.25 and a size
        // of 0.1, uv 0.5 becomes 0.3.
        corner.uv = place.Min() + corner.uv * place.Size();
        queued.push_back(corner);
    }
}

void Renderer::Write(int x, int y, const Bitmap& pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.pixels.data());
}

// An empty queue costs no draw call, so this may be called at any time between quads.
void Renderer::FinishDrawing() {
    if (queued.empty()) return;
    // New storage each time, so the driver need not wait for earlier draws that still read the old
    // corners.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(queued.size() * sizeof(Corner)), queued.data(),
                 GL_STREAM_DRAW);
    // Four corners make six indices: 40 queued corners are 10 quads and 60 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(queued.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    queued.clear();
    ++drawCalls;
}

}  // namespace engine
