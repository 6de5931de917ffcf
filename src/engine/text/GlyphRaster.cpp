/*
 * Turns a glyph at one size, with or without an outline, into a picture and its offset from the
 * pen, and keeps the result. A miss in GlyphCache calls Rasterise, which sends colour faces to
 * RasteriseInColour and gets contours for the others from ShapeOf. Both ways select a size on the
 * shared face before loading, since that face serves every size in turn. Both also copy the pixels
 * before they return, because the next glyph loaded from the face overwrites FreeType's slot; each
 * paint function owns its copy.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <span>

#include "engine/base/Global.h"
#include "engine/draw/Bitmap.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Hinting would bend the shapes away from the unhinted positions that shaping gives, and an
// embedded bitmap would leave no contours to thicken or stroke.
constexpr FT_Int32 plainOutline = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

using Shape = Handle<FT_Glyph, FT_Done_Glyph>;

// The glyph's contours at that size, or their outer border when `outline` is above zero.
Shape ShapeOf(const Glyph& glyph, float pixelSize, float outline) {
    const FT_Face face = glyph.face->Get();
    // With the width and both resolutions left at zero, FreeType takes the width from the height
    // and reads the height as sixty-fourths of a pixel: 20 pixels are 1280.
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = Fixed(pixelSize)};
    FT_Glyph shape = nullptr;
    if (FT_Request_Size(face, &size) != 0 || FT_Load_Glyph(face, glyph.index, plainOutline) != 0) return nullptr;
    // Thickening makes the outline grow to the right and upwards, so half of the growth is taken
    // back to keep the glyph centred. A weight of 0.02 at 50 pixels adds 64 units, one pixel, and
    // the shift is 32.
    if (const FT_Pos growth = Fixed(glyph.weight * pixelSize); growth > 0) {
        FT_Outline_Embolden(&face->glyph->outline, growth);
        FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    }
    // This is a copy of the slot's outline, which the caller owns and the stroker may replace.
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return nullptr;

    if (FT_Stroker opened = nullptr; outline > 0 && FT_Stroker_New(FreeTypeLibrary(), &opened) == 0) {
        const Handle<FT_Stroker, FT_Stroker_Done> stroker(opened);
        FT_Stroker_Set(opened, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outside border only, frees the old glyph and points `shape` at the new one, so
        // ownership may be taken only after this call.
        FT_Glyph_StrokeBorder(&shape, opened, false, true);
    }
    return Shape(shape);
}

// Premultiplied channels, from 0 to 1.
struct Paint {
    float r = 0, g = 0, b = 0, a = 0;
};

// Each pixel of a picture scaled by `scale`, from those of the source that lie under it: an average as it shrinks, a
// blend of the nearest as it grows. Beyond the source all is clear.
std::vector<Paint> Resample(std::span<const Paint> source, int sourceWidth, float scale, int width, int height) {
    // The source must hold whole rows, and its width must not be zero.
    const int sourceHeight = static_cast<int>(source.size()) / sourceWidth;
    // Half the width of the filter, in source pixels: 4 at a scale of 0.25, and never less than 1,
    // so that a growing picture still blends neighbours.
    const float reach = std::max(1.f, 1 / scale);
    // The share of each source pixel in each new one, along one side; the same for rows as for columns.
    auto weights = [&](int count, int sourceCount) {
        std::vector<std::vector<std::pair<int, float>>> shares(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // At a scale of 0.5 the first new pixel has its centre at 1 and a reach of 2. Source
            // pixels 0, 1 and 2 get 0.375, 0.375 and 0.125; the 0.125 that would fall on pixel -1
            // is lost, which lets the edge fade.
            const float centre = (static_cast<float>(i) + 0.5f) / scale;
            const int from = static_cast<int>(std::floor(centre - reach)),
                      to = static_cast<int>(std::ceil(centre + reach));
            for (int j = std::max(from, 0); j <= std::min(to, sourceCount - 1); ++j) {
                const float share = 1 - std::abs(static_cast<float>(j) + 0.5f - centre) / reach;
                if (share > 0) shares[static_cast<size_t>(i)].emplace_back(j, share / reach);
            }
        }
        return shares;
    };
    const auto across = weights(width, sourceWidth), down = weights(height, sourceHeight);

    // Columns are blended first and rows second, so a pixel costs the sum of the two filter widths
    // and not their product.
    std::vector<Paint> rows(static_cast<size_t>(width * sourceHeight)), result(static_cast<size_t>(width * height));
    auto add = [](Paint& to, const Paint& from, float share) {
        to = {to.r + from.r * share, to.g + from.g * share, to.b + from.b * share, to.a + from.a * share};
    };
    for (int y = 0; y < sourceHeight; ++y) {
        for (int x = 0; x < width; ++x) {
            for (const auto& [j, share] : across[static_cast<size_t>(x)]) {
                add(rows[static_cast<size_t>(y * width + x)], source[static_cast<size_t>(y * sourceWidth + j)], share);
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (const auto& [j, share] : down[static_cast<size_t>(y)]) {
            for (int x = 0; x < width; ++x) {
                add(result[static_cast<size_t>(y * width + x)], rows[static_cast<size_t>(j * width + x)], share);
            }
        }
    }
    return result;
}

// A colour glyph scaled from the nearest of its font's fixed sizes. Its outline and its shadow are its shape in white,
// grown by `outline`: a letter's stroker would draw every edge inside the picture as well.
GlyphImage RasteriseInColour(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
    const FT_Face face = glyph.face->Get();
    const int strike = glyph.face->StrikeFor(pixelSize);
    if (FT_Select_Size(face, strike) != 0 || FT_Load_Glyph(face, glyph.index, FT_LOAD_COLOR) != 0) return {};
    const FT_Bitmap& raster = face->glyph->bitmap;
    // A glyph without pixels ends here too, which keeps a zero width away from the division in
    // Resample.
    if (raster.pixel_mode != FT_PIXEL_MODE_BGRA || raster.width == 0) return {};

    const int sourceWidth = static_cast<int>(raster.width), sourceHeight = static_cast<int>(raster.rows);
    std::vector<Paint> source;
    source.reserve(static_cast<size_t>(sourceWidth * sourceHeight));
    for (int y = 0; y < sourceHeight; ++y) {
        // Rows are `pitch` bytes apart, which may be more than the pixels fill. FreeType's BGRA is
        // already premultiplied, so the channels are only reordered and brought to the range from
        // 0 to 1.
        const uint8_t* row = raster.buffer + y * raster.pitch;
        for (int x = 0; x < sourceWidth; ++x, row += 4)
            source.push_back({row[2] / 255.f, row[1] / 255.f, row[0] / 255.f, row[3] / 255.f});
    }
    const float scale = pixelSize / glyph.face->StrikePixels(strike);
    // FreeType measures the top upwards from the baseline, while offsets here run downwards, hence
    // the minus.
    const Vec2 corner{static_cast<float>(face->glyph->bitmap_left) * scale,
                      -static_cast<float>(face->glyph->bitmap_top) * scale};
    // Rounded up so that a partly covered last column or row is kept: 101 pixels at a scale of
    // 0.25 become 26.
    const int width = static_cast<int>(std::ceil(static_cast<float>(sourceWidth) * scale));
    const int height = static_cast<int>(std::ceil(static_cast<float>(sourceHeight) * scale));
    const float grow = silhouette ? outline : 0;
    // Room for the outline and one pixel more for its fade: an outline of 1.5 gives a margin of 3.
    const int margin = static_cast<int>(std::ceil(grow)) + 1;

    auto paint = [=, source = std::move(source)] {
        const std::vector<Paint> scaled = Resample(source, sourceWidth, scale, width, height);
        Bitmap bitmap(width + 2 * margin, height + 2 * margin);
        if (!silhouette) {
            for (int i = 0; i < width * height; ++i) {
                const Paint& from = scaled[static_cast<size_t>(i)];
                // A clear pixel has no colour to recover, and dividing by its alpha would be a
                // division by zero.
                if (from.a <= 0) continue;
                auto straight = [&](float channel) {
                    // The bitmap takes straight alpha, so the premultiplied channel is divided by
                    // it: 0.25 at an alpha of 0.5 becomes 128. The limit keeps a channel above its
                    // alpha from overflowing the byte.
                    return static_cast<uint8_t>(std::lround(std::min(channel / from.a, 1.f) * 255));
                };
                bitmap.At(i % width + margin, i / width + margin) = {
                    straight(from.r), straight(from.g), straight(from.b),
                    static_cast<uint8_t>(std::lround(std::min(from.a, 1.f) * 255))};
            }
            return bitmap;
        }
        // Each pixel as covered as the most covered one within the outline's reach, fading over one pixel beyond it.
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                float cover = 0;
                for (int dy = -margin; dy <= margin; ++dy) {
                    const int sy = y - margin + dy;
                    if (sy < 0 || sy >= height) continue;
                    for (int dx = -margin; dx <= margin; ++dx) {
                        const int sx = x - margin + dx;
                        if (sx < 0 || sx >= width) continue;
                        // With an outline of 2, a pixel at distance 2 counts in full, at 2.5 by
                        // half and at 3 not at all. With no outline only the pixel itself counts,
                        // so the shape stays as it is.
                        const float near =
                            std::clamp(grow + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.f, 1.f);
                        cover = std::max(cover, scaled[static_cast<size_t>(sy * width + sx)].a * near);
                    }
                }
                bitmap.At(x, y) = {255, 255, 255, static_cast<uint8_t>(std::lround(std::min(cover, 1.f) * 255))};
            }
        }
        return bitmap;
    };
    const float side = static_cast<float>(2 * margin);
    // The offset moves up and left by the margin that the picture gained, so the glyph itself
    // stays where it was.
    return {{.size = {static_cast<float>(width) + side, static_cast<float>(height) + side},
             .paint = std::move(paint),
             .fixedSize = true},
            corner - Vec2{static_cast<float>(margin), static_cast<float>(margin)}};
}

GlyphImage Rasterise(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
    if (glyph.face->InColour()) return RasteriseInColour(glyph, pixelSize, outline, silhouette);
    // Released because the conversion frees the contours and puts a bitmap glyph in the same
    // pointer. When it fails the pointer still holds the contours, so `owned` takes whichever is
    // left, before the early return.
    FT_Glyph converted = ShapeOf(glyph, pixelSize, outline).release();
    const bool failed = !converted || FT_Glyph_To_Bitmap(&converted, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
    const Shape owned(converted);
    if (failed) return {};

    // The cast holds only after a successful conversion, when the glyph is a bitmap glyph.
    const auto& raster = *reinterpret_cast<FT_BitmapGlyph>(converted);
    const int width = static_cast<int>(raster.bitmap.width), height = static_cast<int>(raster.bitmap.rows);
    std::vector<uint8_t> coverage;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = raster.bitmap.buffer + y * raster.bitmap.pitch;
        coverage.insert(coverage.end(), row, row + width);
    }
    // A clear pixel all round lets the edges fade out when the glyph lies between two pixels.
    auto paint = [width, height, coverage = std::move(coverage)] {
        Bitmap bitmap(width + 2, height + 2);
        for (int i = 0; i < width * height; ++i) {
            bitmap.At(i % width + 1, i / width + 1) = {255, 255, 255, coverage[static_cast<size_t>(i)]};
        }
        return bitmap;
    };
    // One pixel up and left for the clear border: a left of 2 and a top of 10 give an offset of 1
    // and -11.
    return {{.size = {width + 2.f, height + 2.f}, .paint = std::move(paint), .fixedSize = true},
            {raster.left - 1.f, -raster.top - 1.f}};
}

// The glyphs drawn lately. Resizing the window makes a whole new set for every size that it passes through.
class GlyphCache {
public:
    const GlyphImage& Get(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
        const int64_t frame = Time::I().FrameCount();
        // Sweeps at most once a frame, and before the new entry goes in. In frame 10 it drops what
        // was last used in frame 8 and keeps frame 9, which upholds the promise that an image
        // lasts until the end of the next frame. Insertions don't move the entries of an
        // unordered_map, so references handed out earlier survive them.
        if (images.size() > comfortableSize && frame != sweptInFrame) {
            std::erase_if(images, [&](const auto& item) { return item.second.usedInFrame < frame - 1; });
            sweptInFrame = frame;
        }
        // Sizes are compared in sixty-fourths, so 20.001 and 20.004 share an entry. The glyph
        // counts by its address, not its contents, so it must stay in place and unchanged while it
        // is drawn.
        const auto [place, isNew] = images.try_emplace({&glyph, Fixed(pixelSize), Fixed(outline), silhouette});
        // A failed glyph is stored as an empty image, so it is not tried again at every draw.
        if (isNew) place->second.image = Rasterise(glyph, pixelSize, outline, silhouette);
        place->second.usedInFrame = frame;
        return place->second.image;
    }

private:
    static constexpr size_t comfortableSize = 4000;

    struct Key {
        const Glyph* glyph;
        FT_Pos size, outline;
        bool silhouette;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const noexcept {
            return std::hash<const Glyph*>{}(key.glyph) ^ static_cast<size_t>(key.size << 32 | key.outline << 20) ^
                   static_cast<size_t>(key.silhouette);
        }
    };
    struct Entry {
        GlyphImage image;
        int64_t usedInFrame = 0;
    };

    std::unordered_map<Key, Entry, Hash> images;
    int64_t sweptInFrame = 0;
};

}  // namespace

const GlyphImage& RasterGlyph(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
    return Global<GlyphCache>().Get(glyph, pixelSize, outline, silhouette);
}

}  // namespace engine
