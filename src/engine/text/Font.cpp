#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb.h>

#include <algorithm>
#include <map>
#include <span>

#include <utf8cpp/utf8.h>

#include "engine/Handle.h"
#include "engine/ResourceCache.h"
#include "engine/base/Global.h"
#include "engine/draw/Bitmap.h"
#include "engine/text/Graphemes.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// FreeType counts sixty-fourths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

constexpr FT_Int32 plainOutline = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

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

namespace {

// Every font in use, and the search for installed ones.
class FontLibrary {
public:
    FontLibrary() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
        freetype.reset(opened);
        buffer.reset(hb_buffer_create());
    }

    FT_Library FreeType() const { return freetype.get(); }
    // Cleared before each use.
    hb_buffer_t* Buffer() const { return buffer.get(); }

    const Font* Load(std::string_view name) {
        if (const Font* font = fonts.Find(name)) return font;
        const size_t plus = name.find('+');
        const Font* units = plus == name.npos ? nullptr : Load(name.substr(plus + 1));
        return fonts.Add(name, std::make_unique<Font>(FaceNamed(name.substr(0, plus)), units));
    }

    Face* FallbackFor(char32_t code) {
        const bool chinese = code >= 0x2e80;
        return FindInstalled(chinese ? "WenQuanYi Micro Hei,sans:lang=zh-cn" : "DejaVu Sans,sans:bold", code);
    }

    Face* ColourFontFor(char32_t code) { return FindInstalled("emoji:color=true", code, true); }

private:
    using FontSet = Handle<FcFontSet*, FcFontSetDestroy>;

    Face* FaceNamed(std::string_view name) {
        const bool isContent = name.find('/') != name.npos;
        const auto file = isContent ? FindContentFile(name, {".ttf", ".otf"}) : std::nullopt;
        Face* face = file ? Open(*file, 0) : nullptr;
        if (isContent && !face) fonts.ReportMissing("font", name);
        if (!face) face = FindInstalled(isContent ? "sans-serif" : std::string(name), 'H');
        if (!face) throw std::runtime_error("no font is installed");
        return face;
    }

    Face* Open(const std::string& file, int index) {
        auto& face = faces[{file, index}];
        FT_Face opened = nullptr;
        if (!face && FT_New_Face(FreeType(), file.c_str(), index, &opened) == 0) face = std::make_unique<Face>(opened);
        return face && face->Usable() ? face.get() : nullptr;
    }

    // The installed fonts, the most alike first. Ranked only once: that is slow, and a chat line may hold a hundred
    // characters that no font has.
    std::span<FcPattern*> Ranking(const std::string& description) {
        FontSet& ranking = rankings[description];
        if (!ranking) {
            if (!installed) installed.reset(FcInitLoadConfigAndFonts());
            const Handle<FcPattern*, FcPatternDestroy> wanted(
                FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())));
            if (!wanted) return {};
            FcConfigSubstitute(installed.get(), wanted.get(), FcMatchPattern);
            FcDefaultSubstitute(wanted.get());
            FcResult result{};
            ranking.reset(FcFontSort(installed.get(), wanted.get(), FcFalse, nullptr, &result));
        }
        return ranking ? std::span(ranking->fonts, static_cast<size_t>(ranking->nfont)) : std::span<FcPattern*>();
    }

    Face* FindInstalled(const std::string& description, char32_t having, bool inColour = false) {
        for (const FcPattern* font : Ranking(description)) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            if (!characters || !FcCharSetHasChar(characters, having)) continue;
            if (FcBool colour = FcFalse; inColour && (FcPatternGetBool(font, FC_COLOR, 0, &colour), !colour)) continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            Face* face = Open(reinterpret_cast<const char*>(file), index);
            if (face && (face->InColour() || !inColour)) return face;
        }
        return nullptr;
    }

    Handle<FT_Library, FT_Done_FreeType> freetype;
    Handle<hb_buffer_t*, hb_buffer_destroy> buffer;
    Handle<FcConfig*, FcConfigDestroy> installed;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    std::map<std::string, FontSet> rankings;
    ResourceCache<Font> fonts;
};

// Line breaks, soft hyphens, joiners, marks of direction and variation selectors.
bool TakesNoRoom(char32_t code) {
    if (code >= ' ' && code < 0x7f) return false;
    constexpr std::pair<char32_t, char32_t> ranges[] = {{0, 0x1f},        {0x7f, 0x9f},     {0xad, 0xad},
                                                        {0x200b, 0x200f}, {0x2028, 0x202e}, {0x2060, 0x206f},
                                                        {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}};
    return std::ranges::any_of(ranges, [code](auto range) { return code >= range.first && code <= range.second; });
}

bool InRange(char32_t code, char32_t from, char32_t to) { return code >= from && code <= to; }
constexpr char32_t keycap = 0x20e3;

// Pictographs, the older symbols that are shown as pictures unless asked otherwise, and any symbol that a variation
// selector asks to show so. Other symbols keep the plain strokes of the text.
bool ShownAsPicture(char32_t code, char32_t next) {
    constexpr char32_t asText = 0xfe0e, asPicture = 0xfe0f;
    constexpr std::pair<char32_t, char32_t> pictures[] = {
        {0x231a, 0x231b}, {0x23e9, 0x23ec}, {0x23f0, 0x23f0}, {0x23f3, 0x23f3},  {0x25fd, 0x25fe}, {0x2614, 0x2615},
        {0x2648, 0x2653}, {0x267f, 0x267f}, {0x2693, 0x2693}, {0x26a1, 0x26a1},  {0x26aa, 0x26ab}, {0x26bd, 0x26be},
        {0x26c4, 0x26c5}, {0x26ce, 0x26ce}, {0x26d4, 0x26d4}, {0x26ea, 0x26ea},  {0x26f2, 0x26f3}, {0x26f5, 0x26f5},
        {0x26fa, 0x26fa}, {0x26fd, 0x26fd}, {0x2705, 0x2705}, {0x270a, 0x270b},  {0x2728, 0x2728}, {0x274c, 0x274c},
        {0x274e, 0x274e}, {0x2753, 0x2755}, {0x2757, 0x2757}, {0x2795, 0x2797},  {0x27b0, 0x27b0}, {0x27bf, 0x27bf},
        {0x2b1b, 0x2b1c}, {0x2b50, 0x2b50}, {0x2b55, 0x2b55}, {0x1f000, 0x1faff}};
    if (next == asText) return false;
    if (code < 0x2000) return next == asPicture && (code == 0xa9 || code == 0xae);
    if (next == asPicture && (code >= 0x2000 || code == 0xa9 || code == 0xae)) return true;
    return std::ranges::any_of(pictures, [code](auto range) { return code >= range.first && code <= range.second; });
}

// A keycap ("1️⃣") is a picture as well, though its digit alone is a letter.
bool ShownAsPicture(std::span<const Font::Character> cluster) {
    const char32_t code = cluster.front().code;
    if (cluster.size() > 1 && cluster.back().code == keycap && (InRange(code, '0', '9') || code == '#' || code == '*'))
        return true;
    return ShownAsPicture(code, cluster.size() > 1 ? cluster[1].code : 0);
}

// Where the cluster that begins at `first` ends: the character as a reader sees it, within one font.
size_t ClusterEnd(std::span<const Font::Character> text, size_t first) {
    size_t end = first + 1;
    if (TakesNoRoom(text[first].code)) return end;
    CharacterBreaks breaks;
    breaks.Begins(text[first].code);
    while (end < text.size() && text[end].unit == text[first].unit && !breaks.Begins(text[end].code)) ++end;
    return end;
}

using Shape = Handle<FT_Glyph, FT_Done_Glyph>;

// The glyph's contours at that size, or their outer border when `outline` is above zero.
Shape ShapeOf(const Glyph& glyph, float pixelSize, float outline) {
    const FT_Face face = glyph.face->Get();
    FT_Size_RequestRec size{.type = FT_SIZE_REQUEST_TYPE_NOMINAL, .height = Fixed(pixelSize)};
    FT_Glyph shape = nullptr;
    if (FT_Request_Size(face, &size) != 0 || FT_Load_Glyph(face, glyph.index, plainOutline) != 0) return nullptr;
    if (const FT_Pos growth = Fixed(glyph.weight * pixelSize); growth > 0) {
        FT_Outline_Embolden(&face->glyph->outline, growth);
        FT_Outline_Translate(&face->glyph->outline, -growth / 2, -growth / 2);
    }
    if (FT_Get_Glyph(face->glyph, &shape) != 0) return nullptr;

    if (FT_Stroker opened = nullptr; outline > 0 && FT_Stroker_New(Global<FontLibrary>().FreeType(), &opened) == 0) {
        const Handle<FT_Stroker, FT_Stroker_Done> stroker(opened);
        FT_Stroker_Set(opened, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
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
    const int sourceHeight = static_cast<int>(source.size()) / sourceWidth;
    const float reach = std::max(1.f, 1 / scale);
    // The share of each source pixel in each new one, along one side; the same for rows as for columns.
    auto weights = [&](int count, int sourceCount) {
        std::vector<std::vector<std::pair<int, float>>> shares(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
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
    if (raster.pixel_mode != FT_PIXEL_MODE_BGRA || raster.width == 0) return {};

    const int sourceWidth = static_cast<int>(raster.width), sourceHeight = static_cast<int>(raster.rows);
    std::vector<Paint> source;
    source.reserve(static_cast<size_t>(sourceWidth * sourceHeight));
    for (int y = 0; y < sourceHeight; ++y) {
        const uint8_t* row = raster.buffer + y * raster.pitch;
        for (int x = 0; x < sourceWidth; ++x, row += 4)
            source.push_back({row[2] / 255.f, row[1] / 255.f, row[0] / 255.f, row[3] / 255.f});
    }
    const float scale = pixelSize / glyph.face->StrikePixels(strike);
    const Vec2 corner{static_cast<float>(face->glyph->bitmap_left) * scale,
                      -static_cast<float>(face->glyph->bitmap_top) * scale};
    const int width = static_cast<int>(std::ceil(static_cast<float>(sourceWidth) * scale));
    const int height = static_cast<int>(std::ceil(static_cast<float>(sourceHeight) * scale));
    const float grow = silhouette ? outline : 0;
    const int margin = static_cast<int>(std::ceil(grow)) + 1;

    auto paint = [=, source = std::move(source)] {
        const std::vector<Paint> scaled = Resample(source, sourceWidth, scale, width, height);
        Bitmap bitmap(width + 2 * margin, height + 2 * margin);
        if (!silhouette) {
            for (int i = 0; i < width * height; ++i) {
                const Paint& from = scaled[static_cast<size_t>(i)];
                if (from.a <= 0) continue;
                auto straight = [&](float channel) {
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
    return {{.size = {static_cast<float>(width) + side, static_cast<float>(height) + side},
             .paint = std::move(paint),
             .fixedSize = true},
            corner - Vec2{static_cast<float>(margin), static_cast<float>(margin)}};
}

GlyphImage Rasterise(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
    if (glyph.face->InColour()) return RasteriseInColour(glyph, pixelSize, outline, silhouette);
    FT_Glyph converted = ShapeOf(glyph, pixelSize, outline).release();
    const bool failed = !converted || FT_Glyph_To_Bitmap(&converted, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
    const Shape owned(converted);
    if (failed) return {};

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
    return {{.size = {width + 2.f, height + 2.f}, .paint = std::move(paint), .fixedSize = true},
            {raster.left - 1.f, -raster.top - 1.f}};
}

// The glyphs drawn lately. Resizing the window makes a whole new set for every size that it passes through.
class GlyphCache {
public:
    const GlyphImage& Get(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
        const int64_t frame = Time::I().FrameCount();
        if (images.size() > comfortableSize && frame != sweptInFrame) {
            std::erase_if(images, [&](const auto& item) { return item.second.usedInFrame < frame - 1; });
            sweptInFrame = frame;
        }
        const auto [place, isNew] = images.try_emplace({&glyph, Fixed(pixelSize), Fixed(outline), silhouette});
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

Font::Font(Face* face, const Font* units) : face(face), units(units) {
    nothing = {.face = face, .blank = true};
    const FT_Glyph_Metrics& capital = face->Measure(FT_Get_Char_Index(face->Get(), 'H'));
    midline = face->InEms(capital.horiBearingY - capital.height / 2);
    stem = std::min(face->InEms(face->Measure(FT_Get_Char_Index(face->Get(), 'I')).width), 0.24f);
}

size_t Font::KeyHash::operator()(const Key& key) const noexcept {
    return std::hash<const Face*>{}(key.face) ^ (static_cast<size_t>(key.index) << 1 | key.unit);
}

Face* Font::FaceFor(std::span<const Character> cluster) const {
    const char32_t code = cluster.front().code;
    const bool asPicture = ShownAsPicture(cluster);
    // Codes end well below the top bit, which tells a character's picture from its letter.
    const auto [place, isNew] = faces.try_emplace(asPicture ? code | 0x80000000 : code);
    if (!isNew) return place->second;

    FontLibrary& library = Global<FontLibrary>();
    Face* found = asPicture ? library.ColourFontFor(code) : nullptr;
    if (!found && FT_Get_Char_Index(face->Get(), code) == 0) found = library.FallbackFor(code);
    return place->second = found ? found : face;
}

const Glyph& Font::GlyphOf(Face* from, unsigned index, bool unit) const {
    const auto [place, isNew] = glyphs.try_emplace({from, index, unit});
    Glyph& glyph = place->second;
    if (!isNew) return glyph;

    glyph.face = from;
    glyph.index = index;
    glyph.colour = from->InColour();
    glyph.blank = from->Measure(index).width == 0;
    if (unit) {
        // Only part of the way to this font's weight, or the bowls of small letters would close up.
        glyph.weight = std::max(stem - units->stem, 0.f) * 0.55f;
    } else if (from != face) {
        const bool bold = from->Get()->style_flags & FT_STYLE_FLAG_BOLD || from->InColour();
        glyph.weight = bold ? 0 : stem / 6;
    }
    return glyph;
}

const std::vector<Font::Placed>& Font::Shape(std::span<const Character> text) const {
    // Units are told apart by a bit that no character has.
    std::u32string key;
    key.reserve(text.size());
    for (const Character& character : text) key.push_back(character.code | (character.unit ? 0x40000000 : 0));
    if (const auto found = shaped.find(key); found != shaped.end()) return found->second;

    constexpr size_t comfortableSize = 500;
    if (shaped.size() >= comfortableSize) shaped.clear();
    std::vector<Placed>& placed = shaped[std::move(key)];
    ShapeAnew(text, placed);
    return placed;
}

void Font::ShapeAnew(std::span<const Character> text, std::vector<Placed>& placed) const {
    // The clusters, each with the font that draws it; none for those that take no room.
    struct Cluster {
        size_t first, end;
        Face* face;
        bool unit;
    };
    std::vector<Cluster> clusters;
    for (size_t first = 0; first < text.size();) {
        const size_t end = ClusterEnd(text, first);
        const auto members = text.subspan(first, end - first);
        const bool unit = units && members.front().unit;
        Face* from = TakesNoRoom(members.front().code) ? nullptr : unit ? units->FaceFor(members) : FaceFor(members);
        clusters.push_back({first, end, from, unit});
        first = end;
    }

    hb_buffer_t* buffer = Global<FontLibrary>().Buffer();
    for (size_t run = 0; run < clusters.size();) {
        const Cluster& lead = clusters[run];
        if (!lead.face) {
            placed.push_back({&nothing, lead.first, lead.end});
            ++run;
            continue;
        }
        // A run of clusters from one font is shaped at once, for its kerning and its joined glyphs.
        size_t runEnd = run + 1;
        while (runEnd < clusters.size() && clusters[runEnd].face == lead.face && clusters[runEnd].unit == lead.unit)
            ++runEnd;
        const size_t last = clusters[runEnd - 1].end;

        hb_buffer_clear_contents(buffer);
        for (const Cluster& cluster : std::span(clusters).subspan(run, runEnd - run)) {
            for (size_t i = cluster.first; i < cluster.end; ++i)
                hb_buffer_add(buffer, text[i].code, static_cast<unsigned>(cluster.first));
        }
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        // Left to right always: the game's languages are, and a line is measured in the order of its characters.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer);
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES |
                                                                   (lead.first == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                                   (last == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(lead.face->Shaper(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            const size_t first = infos[i].cluster;
            unsigned next = i + 1;
            while (next < count && infos[next].cluster == first) ++next;
            const Glyph& glyph = GlyphOf(lead.face, infos[i].codepoint, lead.unit);
            placed.push_back({.glyph = &glyph,
                              .first = first,
                              .end = next < count ? infos[next].cluster : last,
                              .joined = i > 0 && infos[i - 1].cluster == first,
                              .advance = lead.face->ShapedEms(positions[i].x_advance) + glyph.weight / 2 * lead.unit,
                              .offset = {lead.face->ShapedEms(positions[i].x_offset),
                                         -lead.face->ShapedEms(positions[i].y_offset)}});
        }
        run = runEnd;
    }
}

const Font* LoadFont(std::string_view name) { return Global<FontLibrary>().Load(name); }

const GlyphImage& RasterGlyph(const Glyph& glyph, float pixelSize, float outline, bool silhouette) {
    return Global<GlyphCache>().Get(glyph, pixelSize, outline, silhouette);
}

}  // namespace engine
