/*
 * Turns drawing calls into quads that are already placed on the canvas and shaded, and groups them
 * into batches. Draw, DrawSliced, FillRect and DrawFan all end in Add, which alone stores quads
 * and decides whether one opens a new batch. Transform, tint, grey and additive are applied as a
 * quad is recorded, so later changes of state leave it alone. A batch knows only its first quad
 * and ends where the next begins, so within a frame both vectors may only grow at the end.
 */
#include "engine/draw/DrawList.h"

namespace engine {

namespace {

// Where a stretch of `length` is cut so that two borders keep their size, if they fit.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
    // Borders of 30 and 30 in a length of 40 shrink by 40 / 60 to 20 each, and the middle
    // vanishes. Borders of 0 never reach the division.
    const float fit = before + after > std::abs(length) ? std::abs(length) / (before + after) : 1;
    // The sign makes a mirrored stretch run backwards: start 100, length -50 and borders of 10
    // give 100, 90, 60, 50.
    const float unit = std::copysign(fit, length);
    return {start, start + before * unit, start + length - after * unit, start + length};
}

Rect BoundsOf(const DrawList::Quad& quad) {
    Vec2 min = quad.corners[0].position, max = min;
    for (const auto& [position, uv, color] : quad.corners) {
        min = {std::min(min.x, position.x), std::min(min.y, position.y)};
        max = {std::max(max.x, position.x), std::max(max.y, position.y)};
    }
    return Rect::Between(min, max);
}

}  // namespace

void DrawList::Reset(float newPixelScale, Vec2 newCanvas) {
    pixelScale = newPixelScale;
    canvas = newCanvas;
    // The clip starts as this frame's canvas, which need not be the ScreenRect that State defaults
    // to.
    state = {.clip = Rect::Between({}, canvas)};
    quads.clear();
    batches.clear();
}

void DrawList::Draw(const Picture& picture, const Rect& area, const Color& color, const Rect& uv) {
    const Pixel shade = Shade(color);
    // Zero in all four premultiplied channels changes nothing on the canvas, which holds for
    // additive black too. Opaque black has alpha 255 and stays.
    if (shade == Pixel{} || area.width == 0 || area.height == 0) return;

    const Vec2 corner = state.transform.Apply(area.Min());
    // The edges are vectors, so a negative width points `across` the other way and the picture
    // comes out mirrored.
    const Vec2 across = state.transform.xAxis * area.width, down = state.transform.yAxis * area.height;
    Add({{{{corner, uv.Min(), shade},
           {corner + across, {uv.MaxX(), uv.y}, shade},
           {corner + across + down, uv.Max(), shade},
           {corner + down, {uv.x, uv.MaxY()}, shade}}},
         &picture,
         state.grey});
}

void DrawList::DrawSliced(const Picture& picture, const Rect& area, const Color& color) {
    if (!picture.slice) return Draw(picture, area, color);

    const auto [left, top, right, bottom] = *picture.slice;
    const auto xs = Cuts(area.x, area.width, left, right), ys = Cuts(area.y, area.height, top, bottom);
    // Picture coordinates run from 0 to 1: borders of 8 in a picture 32 wide cut at 0, 0.25, 0.75
    // and 1.
    const auto us = Cuts(0, 1, left / picture.size.x, right / picture.size.x);
    const auto vs = Cuts(0, 1, top / picture.size.y, bottom / picture.size.y);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Neighbours get their shared corners from the same numbers, or a seam could open between them.
            auto corner = [&](size_t x, size_t y) { return Vertex{{xs[x], ys[y]}, {us[x], vs[y]}, color}; };
            // A border of 0 leaves its row or column without extent, so no quads are spent on it.
            if (xs[column] == xs[column + 1] || ys[row] == ys[row + 1]) continue;
            AddQuad(picture, corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                    corner(column, row + 1));
        }
    }
}

void DrawList::FillRect(const Rect& area, const Color& color) { Draw(SolidPicture(), area, color); }

void DrawList::DrawFan(const Picture& picture, std::span<const Vertex> vertices) {
    // Each quad takes two triangles of the fan. Five vertices give 0 1 2 3 and then 0 3 4 4, the
    // repeated corner making a lone triangle. Fewer than three give nothing.
    for (size_t i = 1; i + 1 < vertices.size(); i += 2) {
        AddQuad(picture, vertices[0], vertices[i], vertices[i + 1], vertices[std::min(i + 2, vertices.size() - 1)]);
    }
}

// The batch starts empty, as a marker between what is drawn before and after it. Quads that follow
// may join it.
void DrawList::BlurBehind() { batches.push_back({quads.size(), state.clip, state.shine, true}); }

void DrawList::OccludeBelow(float y) {
    // A translucent cover would let what lies below show through, so nothing may be cut.
    if (state.tint.a < 1) return;
    const float edge = state.transform.Apply({0, y}).y;
    // Only batches recorded so far are cut; the state's clip stays, so the cover itself is drawn
    // whole. A clip from 100 with height 500 and an edge at 400 keeps 300, and one that starts
    // below the edge keeps 0.
    for (Batch& batch : batches) batch.clip.height = std::min(batch.clip.height, std::max(0.f, edge - batch.clip.y));
}

float DrawList::Overdraw() const {
    float covered = 0;
    for (size_t i = 0; i < batches.size(); ++i) {
        for (const Quad& quad : QuadsOf(i)) {
            const auto& [a, b, c, d] = quad.corners;
            // Half the cross product of the diagonals is the area, also for a triangle whose last
            // corner repeats.
            const float area = std::abs(Cross(c.position - a.position, d.position - b.position)) / 2;
            const Rect bounds = BoundsOf(quad), seen = bounds.Intersection(batches[i].clip);
            if (!seen.Empty()) covered += area * (seen.width * seen.height) / (bounds.width * bounds.height);
        }
    }
    return covered / (canvas.x * canvas.y);
}

std::span<const DrawList::Quad> DrawList::QuadsOf(size_t batch) const {
    const size_t end = batch + 1 < batches.size() ? batches[batch + 1].first : quads.size();
    return std::span(quads).first(end).subspan(batches[batch].first);
}

Pixel DrawList::Shade(const Color& color) const {
    Color shade = color * state.tint;
    // A little violet: plain grey looks dead beside the game's colours.
    if (const float light = shade.Luminance(); state.grey) shade = {light * 0.9f, light * 0.88f, light, shade.a};
    // Colours are scaled by alpha here, so full red at alpha 0.5 becomes 128 in both r and a.
    // Additive keeps the scaled colour but stores alpha 0.
    const float alpha = std::clamp(shade.a, 0.f, 1.f) * 255;
    auto channel = [alpha](float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * alpha + 0.5f); };
    return {channel(shade.r), channel(shade.g), channel(shade.b), state.additive ? uint8_t{0} : channel(1)};
}

void DrawList::AddQuad(const Picture& picture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    auto place = [&](const Vertex& v) { return Corner{state.transform.Apply(v.position), v.uv, Shade(v.color)}; };
    const Quad quad{{place(a), place(b), place(c), place(d)}, &picture, state.grey};
    // One visible corner is enough, since a gradient may fade to nothing at the others.
    if (std::ranges::any_of(quad.corners, [](const Corner& corner) { return corner.color != Pixel{}; })) Add(quad);
}

void DrawList::Add(const Quad& quad) {
    const Rect bounds = BoundsOf(quad);
    if (state.clip.Empty() || !state.clip.Overlaps(bounds)) return;

    // A quad that neither clip would cut can join the batch whatever its own clip is.
    auto uncut = [&](const Rect& clip) { return clip.Encloses(bounds); };
    // Only the last batch is considered: joining an earlier one would paint the quad beneath
    // things drawn before it.
    const bool joins = !batches.empty() && batches.back().shine == state.shine &&
                       (batches.back().clip == state.clip || (uncut(state.clip) && uncut(batches.back().clip)));
    if (!joins) batches.push_back({quads.size(), state.clip, state.shine});
    quads.push_back(quad);
}

}  // namespace engine
