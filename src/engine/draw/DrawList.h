#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/draw/Bitmap.h"
#include "engine/draw/Picture.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv{};  // within the picture: (0, 0) is its top left corner, (1, 1) its bottom right
    Color color{};
};

// One frame's drawing, back to front, in logical screen pixels (y down). The scene and the interface both fill it; it
// needs no graphics context. What lies outside the clip or is fully transparent is dropped here.
//
//     const auto scope = list.Save();
//     list.Transform(local);
//     list.Tint(White.WithAlpha(alpha));
//     list.DrawSliced(*picture, {0, 0, width, height});
class DrawList {
public:
    struct State {
        Affine transform;
        Color tint;
        Rect clip = ScreenRect;  // screen coordinates
        Rect shine;              // screen coordinates; empty for none
        bool grey = false;
        bool additive = false;
    };

    // Puts the state back as it was when the scope began.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(DrawList& list) : list(list), saved(list.state) {}
        Scope(const Scope&) = delete;
        ~Scope() { list.state = saved; }

    private:
        DrawList& list;
        State saved;
    };

    // Starts a frame on a canvas of that logical size, shown with `pixelScale` real pixels to a logical one.
    void Reset(float pixelScale = 1, Vec2 canvas = ScreenSize);
    float PixelScale() const { return pixelScale; }
    Vec2 Canvas() const { return canvas; }

    // State. Transforms and tints multiply, clips intersect; areas are in the current transform's coordinates.
    Scope Save() { return Scope(*this); }
    const State& Current() const { return state; }
    void Transform(const Affine& local) { state.transform = state.transform * local; }
    void Translate(Vec2 by) { state.transform.origin = state.transform.Apply(by); }
    void SetTransform(const Affine& toScreen) { state.transform = toScreen; }
    void Tint(const Color& color) { state.tint = state.tint * color; }
    void Clip(const Rect& area) { state.clip = state.clip.Intersection(state.transform.Bounds(area)); }
    void SetGrey(bool grey) { state.grey = grey; }
    void SetAdditive(bool additive) { state.additive = additive; }
    // A band of light sweeps across `area` again and again, over whatever is drawn in this state.
    void Shine(const Rect& area) { state.shine = state.transform.Bounds(area); }
    // False when nothing drawn inside `area` could show.
    bool Visible(const Rect& area) const { return state.clip.Overlaps(state.transform.Bounds(area)); }

    // Stretches the part `uv` of the picture over `area`. A negative width or height mirrors it.
    void Draw(const Picture& picture, const Rect& area, const Color& color = White, const Rect& uv = {0, 0, 1, 1});
    // Keeps the picture's slice borders at their size (shrinking them if they do not fit); without any, as Draw.
    void DrawSliced(const Picture& picture, const Rect& area, const Color& color = White);
    void FillRect(const Rect& area, const Color& color);
    // A convex polygon, or any fan about the first vertex.
    void DrawFan(const Picture& picture, std::span<const Vertex> vertices);
    // A promise that all from this height down is about to be painted over, so what lies there already is not drawn.
    void OccludeBelow(float y);
    // Blurs all that has been drawn so far.
    void BlurBehind();

    // For the renderer. A triangle is a quad whose last corner repeats.
    struct Corner {
        Vec2 position, uv;
        Pixel color;  // premultiplied; alpha 0 adds light
    };
    struct Quad {
        std::array<Corner, 4> corners;
        const Picture* picture;
        bool grey;
    };
    // The quads from `first` up to the next batch's share a draw call.
    struct Batch {
        size_t first;
        Rect clip, shine;
        bool blurBefore = false;
    };
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Batch>& Batches() const { return batches; }
    std::span<const Quad> QuadsOf(size_t batch) const;
    // How many times over the quads cover the canvas.
    float Overdraw() const;

private:
    Pixel Shade(const Color& color) const;
    void AddQuad(const Picture& picture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void Add(const Quad& quad);

    State state;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    float pixelScale = 1;
    Vec2 canvas = ScreenSize;
};

}  // namespace engine
