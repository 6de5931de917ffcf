#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <map>
#include <span>

#include "engine/Handle.h"
#include "engine/ResourceCache.h"
#include "engine/base/Global.h"
#include "engine/draw/Bitmap.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// FreeType counts sixty-fourths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

constexpr FT_Int32 plainOutline = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

// An open font file.
class Face {
public:
    explicit Face(FT_Face opened) : handle(opened) {}

    FT_Face Get() const { return handle.get(); }
    float InEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(handle->units_per_EM); }
    const FT_Glyph_Metrics& Measure(unsigned index) const {
        FT_Load_Glyph(Get(), index, FT_LOAD_NO_SCALE);
        return handle->glyph->metrics;
    }

private:
    Handle<FT_Face, FT_Done_Face> handle;
};

namespace {

// Every font in use, and the search for installed ones.
class FontLibrary {
public:
    FontLibrary() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("cannot start FreeType");
        freetype.reset(opened);
    }

    FT_Library FreeType() const { return freetype.get(); }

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
        return face && FT_IS_SCALABLE(face->Get()) ? face.get() : nullptr;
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

    Face* FindInstalled(const std::string& description, char32_t having) {
        for (const FcPattern* font : Ranking(description)) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            if (!characters || !FcCharSetHasChar(characters, having)) continue;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            if (Face* face = Open(reinterpret_cast<const char*>(file), index)) return face;
        }
        return nullptr;
    }

    Handle<FT_Library, FT_Done_FreeType> freetype;
    Handle<FcConfig*, FcConfigDestroy> installed;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;
    std::map<std::string, FontSet> rankings;
    ResourceCache<Font> fonts;
};

// Line breaks, soft hyphens, joiners, marks of direction and variation selectors.
bool TakesNoRoom(char32_t code) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {{0, 0x1f},        {0x7f, 0x9f},     {0xad, 0xad},
                                                        {0x200b, 0x200f}, {0x2028, 0x202e}, {0x2060, 0x206f},
                                                        {0xfe00, 0xfe0f}, {0xfeff, 0xfeff}};
    return std::ranges::any_of(ranges, [code](auto range) { return code >= range.first && code <= range.second; });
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

GlyphImage Rasterise(const Glyph& glyph, float pixelSize, float outline) {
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
    const GlyphImage& Get(const Glyph& glyph, float pixelSize, float outline) {
        const int64_t frame = Time::I().FrameCount();
        if (images.size() > comfortableSize && frame != sweptInFrame) {
            std::erase_if(images, [&](const auto& item) { return item.second.usedInFrame < frame - 1; });
            sweptInFrame = frame;
        }
        const auto [place, isNew] = images.try_emplace({&glyph, Fixed(pixelSize), Fixed(outline)});
        if (isNew) place->second.image = Rasterise(glyph, pixelSize, outline);
        place->second.usedInFrame = frame;
        return place->second.image;
    }

private:
    static constexpr size_t comfortableSize = 4000;

    struct Key {
        const Glyph* glyph;
        FT_Pos size, outline;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const noexcept {
            return std::hash<const Glyph*>{}(key.glyph) ^ static_cast<size_t>(key.size << 32 | key.outline << 20);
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
    const FT_Glyph_Metrics& capital = face->Measure(FT_Get_Char_Index(face->Get(), 'H'));
    midline = face->InEms(capital.horiBearingY - capital.height / 2);
    stem = std::min(face->InEms(face->Measure(FT_Get_Char_Index(face->Get(), 'I')).width), 0.24f);
}

const Glyph& Font::GlyphFor(char32_t code) const {
    const auto [place, isNew] = glyphs.try_emplace(code);
    Glyph& glyph = place->second;
    if (!isNew) return glyph;

    glyph.face = face;
    glyph.blank = TakesNoRoom(code);
    if (glyph.blank) return glyph;

    if (FT_Get_Char_Index(face->Get(), code) == 0) {
        if (Face* fallback = Global<FontLibrary>().FallbackFor(code)) {
            glyph.face = fallback;
            glyph.weight = fallback->Get()->style_flags & FT_STYLE_FLAG_BOLD ? 0 : stem / 6;
        }
    }
    glyph.index = FT_Get_Char_Index(glyph.face->Get(), code);
    const FT_Glyph_Metrics& metrics = glyph.face->Measure(glyph.index);
    glyph.advance = glyph.face->InEms(metrics.horiAdvance);
    glyph.blank = metrics.width == 0;
    return glyph;
}

const Glyph& Font::UnitGlyphFor(char32_t code) const {
    if (!units) return GlyphFor(code);
    const auto [place, isNew] = unitGlyphs.try_emplace(code, units->GlyphFor(code));
    Glyph& glyph = place->second;
    if (isNew) {
        // Only part of the way to this font's weight, or the bowls of small letters would close up.
        glyph.weight = std::max(stem - units->stem, 0.f) * 0.55f;
        glyph.advance += glyph.weight / 2;
    }
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    FT_Vector kerning{};
    if (left.face == right.face)
        FT_Get_Kerning(left.face->Get(), left.index, right.index, FT_KERNING_UNSCALED, &kerning);
    return left.face->InEms(kerning.x);
}

const Font* LoadFont(std::string_view name) { return Global<FontLibrary>().Load(name); }

const GlyphImage& RasterGlyph(const Glyph& glyph, float pixelSize, float outline) {
    return Global<GlyphCache>().Get(glyph, pixelSize, outline);
}

}  // namespace engine
