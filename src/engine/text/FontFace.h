#pragma once

// The open font files that Font.cpp and GlyphRaster.cpp share. Not for use beyond this folder.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb.h>

#include <algorithm>
#include <cmath>

#include "engine/Handle.h"

namespace engine {

// FreeType counts sixty-fourths of a pixel.
inline FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// An open font file. A font of colour pictures has only a few fixed sizes, and is measured in the pixels of its
// largest.
class Face {
public:
    explicit Face(FT_Face opened) : handle(opened) {
        colour = FT_HAS_COLOR(opened) && FT_HAS_FIXED_SIZES(opened) && !FT_IS_SCALABLE(opened);
        for (int i = 1; colour && i < opened->num_fixed_sizes; ++i) {
            if (opened->available_sizes[i].y_ppem > opened->available_sizes[largest].y_ppem) largest = i;
        }
    }

    FT_Face Get() const { return handle.get(); }
    bool Usable() const { return colour || FT_IS_SCALABLE(Get()); }
    bool InColour() const { return colour; }
    float InEms(FT_Pos units) const {
        return static_cast<float>(units) / (colour ? 64 * StrikePixels(largest) : handle->units_per_EM);
    }
    const FT_Glyph_Metrics& Measure(unsigned index) const {
        if (colour && FT_Select_Size(Get(), largest) == 0) {
            FT_Load_Glyph(Get(), index, FT_LOAD_COLOR | FT_LOAD_BITMAP_METRICS_ONLY);
        } else {
            FT_Load_Glyph(Get(), index, FT_LOAD_NO_SCALE);
        }
        return handle->glyph->metrics;
    }

    // The fixed size to scale to `pixels` from: the smallest that is large enough, or else the largest.
    int StrikeFor(float pixels) const {
        int best = largest;
        for (int i = 0; i < handle->num_fixed_sizes; ++i) {
            if (StrikePixels(i) >= pixels && StrikePixels(i) < StrikePixels(best)) best = i;
        }
        return best;
    }
    float StrikePixels(int strike) const { return static_cast<float>(handle->available_sizes[strike].y_ppem) / 64; }

    // Shaping is unhinted and in the font's own units, so that one shaper serves every size.
    hb_font_t* Shaper() {
        if (!shaper) {
            const Handle<hb_face_t*, hb_face_destroy> tables(hb_ft_face_create_referenced(Get()));
            unitsPerEm = static_cast<int>(std::max(hb_face_get_upem(tables.get()), 1u));
            shaper.reset(hb_font_create(tables.get()));
            hb_font_set_scale(shaper.get(), unitsPerEm, unitsPerEm);
        }
        return shaper.get();
    }
    float ShapedEms(hb_position_t units) const { return static_cast<float>(units) / static_cast<float>(unitsPerEm); }

private:
    Handle<FT_Face, FT_Done_Face> handle;
    Handle<hb_font_t*, hb_font_destroy> shaper;
    int unitsPerEm = 1;
    bool colour = false;
    int largest = 0;
};

// The FreeType that opened every face.
FT_Library FreeTypeLibrary();

}  // namespace engine
