#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/draw/Picture.h"

namespace engine {

class Face;

// One character of one font file. Lengths are in ems.
struct Glyph {
    Face* face = nullptr;
    unsigned index = 0;
    float advance = 0;
    float weight = 0;  // how much a fallback's thin strokes are thickened to match the font that asked for them
    bool blank = false;
    bool colour = false;  // a picture in its own colours, not a shape to fill
};

// A glyph at one size in real pixels.
struct GlyphImage {
    Picture picture;
    Vec2 offset;  // from the pen to the top left corner, y down
};

class Font {
public:
    explicit Font(Face* face, const Font* units = nullptr);

    // From another installed font if this one lacks it. An emoji, or a symbol that the `next` character asks to show as
    // a picture, comes from a colour font if one is installed.
    const Glyph& GlyphFor(char32_t code, char32_t next = 0) const;
    // For a small letter that belongs to a number. It is the usual glyph unless the font has another for its units.
    const Glyph& UnitGlyphFor(char32_t code) const;
    float Kerning(const Glyph& left, const Glyph& right) const;
    // Where the middle of a capital letter lies above the baseline.
    float Midline() const { return midline; }

private:
    Face* face;
    const Font* units;
    float midline;
    float stem;  // how thick its strokes are
    mutable std::unordered_map<char32_t, Glyph> glyphs, unitGlyphs;
};

// With an `outline` above zero, the glyph's silhouette grown by that much. A colour glyph comes in its colours, unless
// a `silhouette` is asked for: its shape in white, grown by the outline, for its outline and its shadow. Good until the
// end of the next frame.
const GlyphImage& RasterGlyph(const Glyph& glyph, float pixelSize, float outline, bool silhouette = false);

}  // namespace engine
