#pragma once

#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/Picture.h"

namespace engine {

class Face;

// One glyph of one font file. Lengths are in ems.
struct Glyph {
    Face* face = nullptr;
    unsigned index = 0;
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
    // A character to shape, with where it stands in its text.
    struct Character {
        char32_t code = 0;
        size_t offset = 0;
        bool unit = false;  // a small letter that belongs to a number, from the font for units if there is one
        uint8_t level = 0;  // its direction after the bidi algorithm: odd levels read right to left
    };
    // A glyph in its place. It draws the characters from `first` to `end`: a flag, a family or a skin tone is one
    // glyph, and a letter with its marks may be several, all but the first `joined` to it. The glyphs of a character
    // come in the order they are drawn from left to right, and characters in the order of the text, also where they
    // read right to left. Lengths are in ems.
    struct Placed {
        const Glyph* glyph = nullptr;
        size_t first = 0, end = 0;
        bool joined = false;
        float advance = 0;
        Vec2 offset{};  // from the pen, y down
    };

    explicit Font(Face* face, const Font* units = nullptr);

    // The glyphs of the text, each from the font that has its character, shaped in the script and direction of each
    // run. A character that this font lacks
    // comes from another installed font; an emoji, or a symbol that asks to show as a picture, comes from a colour
    // font if one is installed. Joined emoji, flags and keycaps come whole from one font. Good until the next call.
    const std::vector<Placed>& Shape(std::span<const Character> text) const;
    // Where the middle of a capital letter lies above the baseline.
    float Midline() const { return midline; }

private:
    struct Key {
        const Face* face;
        unsigned index;
        bool unit;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    void ShapeAnew(std::span<const Character> text, std::vector<Placed>& placed) const;
    // The font that draws a character as a reader sees it, after one drawn by `previous`.
    Face* FaceFor(std::span<const Character> cluster, Face* previous) const;
    const Glyph& GlyphOf(Face* face, unsigned index, bool unit) const;

    Face* face;
    const Font* units;
    float midline;
    float stem;     // how thick its strokes are
    Glyph nothing;  // for characters that take no room
    mutable std::unordered_map<Key, Glyph, KeyHash> glyphs;
    mutable std::unordered_map<char32_t, Face*> faces;  // which font draws each character, or its picture
    // Texts shaped lately, by their characters. A text that shrinks to fit is laid out at several sizes, and shaping
    // does not depend on the size.
    mutable std::unordered_map<std::u32string, std::vector<Placed>> shaped;
};

// With an `outline` above zero, the glyph's silhouette grown by that much. A colour glyph comes in its colours, unless
// a `silhouette` is asked for: its shape in white, grown by the outline, for its outline and its shadow. Good until the
// end of the next frame.
const GlyphImage& RasterGlyph(const Glyph& glyph, float pixelSize, float outline, bool silhouette = false);

}  // namespace engine
