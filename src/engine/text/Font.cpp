#include "engine/text/Font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <span>

#include <utf8cpp/utf8.h>

#include "engine/Handle.h"
#include "engine/ResourceCache.h"
#include "engine/base/Global.h"
#include "engine/text/FontFace.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Scripts.h"
#include "engine/text/TextLayout.h"

namespace engine {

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

    // A font that has every one of the characters: a letter and its marks come from one font.
    Face* FallbackFor(std::span<const char32_t> codes) {
        const bool chinese = codes.front() >= 0x2e80;
        return FindInstalled(chinese ? "WenQuanYi Micro Hei,sans:lang=zh-cn" : "DejaVu Sans,sans:bold", codes);
    }

    Face* ColourFontFor(char32_t code) { return FindInstalled("emoji:color=true", std::span(&code, 1), true); }

private:
    using FontSet = Handle<FcFontSet*, FcFontSetDestroy>;

    Face* FaceNamed(std::string_view name) {
        const bool isContent = name.find('/') != name.npos;
        const auto file = isContent ? FindContentFile(name, {".ttf", ".otf"}) : std::nullopt;
        Face* face = file ? Open(*file, 0) : nullptr;
        if (isContent && !face) fonts.ReportMissing("font", name);
        constexpr char32_t capital = 'H';
        if (!face) face = FindInstalled(isContent ? "sans-serif" : std::string(name), std::span(&capital, 1));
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

    Face* FindInstalled(const std::string& description, std::span<const char32_t> having, bool inColour = false) {
        for (const FcPattern* font : Ranking(description)) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            if (!characters ||
                !std::ranges::all_of(having, [&](char32_t code) { return FcCharSetHasChar(characters, code); }))
                continue;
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

Face* Font::FaceFor(std::span<const Character> cluster, Face* previous) const {
    const char32_t code = cluster.front().code;
    const bool asPicture = ShownAsPicture(cluster);
    // Codes end well below the top bit, which tells a character's picture from its letter.
    const auto [place, isNew] = faces.try_emplace(asPicture ? code | 0x80000000 : code);
    FontLibrary& library = Global<FontLibrary>();
    if (isNew) {
        Face* found = asPicture ? library.ColourFontFor(code) : nullptr;
        if (!found && FT_Get_Char_Index(face->Get(), code) == 0) found = library.FallbackFor(std::span(&code, 1));
        place->second = found ? found : face;
    }
    Face* chosen = place->second;
    if (asPicture) return chosen;

    // The letters of a word stay in the font of the first where it has them, for their joined forms; a letter's marks
    // come from the font of the letter, or else both from one that has them all.
    auto covers = [&](const Face* candidate) {
        return std::ranges::all_of(cluster, [&](const Character& each) {
            return TakesNoRoom(each.code) || FT_Get_Char_Index(candidate->Get(), each.code) != 0;
        });
    };
    if (chosen == face && (cluster.size() == 1 || covers(face))) return chosen;
    if (chosen != face && previous && previous != face && previous != chosen && !previous->InColour() &&
        covers(previous))
        return previous;
    if (cluster.size() > 1 && !covers(chosen)) {
        std::vector<char32_t> codes;
        for (const Character& each : cluster) {
            if (!TakesNoRoom(each.code)) codes.push_back(each.code);
        }
        if (Face* whole = library.FallbackFor(codes)) return whole;
    }
    return chosen;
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
    // Units and levels are told apart by bits that no character has.
    std::u32string key;
    key.reserve(text.size());
    for (const Character& character : text) {
        const char32_t level = std::min<char32_t>(character.level, 0x3f) << 24;
        key.push_back(character.code | level | (character.unit ? 0x40000000 : 0));
    }
    if (const auto found = shaped.find(key); found != shaped.end()) return found->second;

    constexpr size_t comfortableSize = 500;
    if (shaped.size() >= comfortableSize) shaped.clear();
    std::vector<Placed>& placed = shaped[std::move(key)];
    ShapeAnew(text, placed);
    return placed;
}

void Font::ShapeAnew(std::span<const Character> text, std::vector<Placed>& placed) const {
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    for (const Character& character : text) codes.push_back(character.code);
    const std::vector<size_t> starts = CharacterStarts(codes);
    const std::vector<hb_script_t> scripts = ScriptsOf(codes);

    // The clusters, each a character as a reader sees it with the font that draws it; none for those that take no
    // room. A number's small letters are clusters of their own.
    struct Cluster {
        size_t first, end;
        Face* face;
        bool unit;
    };
    std::vector<Cluster> clusters;
    for (size_t i = 0; i + 1 < starts.size(); ++i) {
        for (size_t first = starts[i]; first < starts[i + 1];) {
            size_t end = first + 1;
            if (!TakesNoRoom(text[first].code)) {
                while (end < starts[i + 1] && text[end].unit == text[first].unit) ++end;
            }
            const auto members = text.subspan(first, end - first);
            const bool unit = units && members.front().unit;
            Face* previous = clusters.empty() ? nullptr : clusters.back().face;
            Face* from = TakesNoRoom(members.front().code) ? nullptr
                         : unit                            ? units->FaceFor(members, previous)
                                                           : FaceFor(members, previous);
            clusters.push_back({first, end, from, unit});
            first = end;
        }
    }

    hb_buffer_t* buffer = Global<FontLibrary>().Buffer();
    for (size_t run = 0; run < clusters.size();) {
        const Cluster& lead = clusters[run];
        if (!lead.face) {
            placed.push_back({&nothing, lead.first, lead.end});
            ++run;
            continue;
        }
        // A run of clusters from one font, in one script and one direction, is shaped at once, for its kerning, its
        // joined letters and its conjuncts.
        const uint8_t level = text[lead.first].level;
        const hb_script_t script = scripts[lead.first];
        size_t runEnd = run + 1;
        while (runEnd < clusters.size() && clusters[runEnd].face == lead.face && clusters[runEnd].unit == lead.unit &&
               text[clusters[runEnd].first].level == level && scripts[clusters[runEnd].first] == script)
            ++runEnd;
        const size_t last = clusters[runEnd - 1].end;

        hb_buffer_clear_contents(buffer);
        for (const Cluster& cluster : std::span(clusters).subspan(run, runEnd - run)) {
            for (size_t i = cluster.first; i < cluster.end; ++i)
                hb_buffer_add(buffer, text[i].code, static_cast<unsigned>(cluster.first));
        }
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        const bool backwards = level % 2 == 1;
        hb_buffer_set_direction(buffer, backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, script);
        hb_buffer_set_language(buffer, LanguageOf(script));
        hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES |
                                                                   (lead.first == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                                   (last == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
        hb_shape(lead.face->Shaper(), buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        // The glyphs of each cluster, in the order they are drawn from left to right. A run that reads right to left
        // comes from the shaper with its clusters from the last to the first; they are kept in the order of the text,
        // and a line shows them the other way round.
        std::vector<std::pair<unsigned, unsigned>> groups;
        for (unsigned i = 0; i < count;) {
            unsigned next = i + 1;
            while (next < count && infos[next].cluster == infos[i].cluster) ++next;
            groups.emplace_back(i, next);
            i = next;
        }
        if (backwards) std::ranges::reverse(groups);
        for (size_t g = 0; g < groups.size(); ++g) {
            const auto [from, to] = groups[g];
            const size_t first = infos[from].cluster;
            const size_t end = g + 1 < groups.size() ? infos[groups[g + 1].first].cluster : last;
            for (unsigned i = from; i < to; ++i) {
                const Glyph& glyph = GlyphOf(lead.face, infos[i].codepoint, lead.unit);
                placed.push_back(
                    {.glyph = &glyph,
                     .first = first,
                     .end = end,
                     .joined = i > from,
                     .advance = lead.face->ShapedEms(positions[i].x_advance) + glyph.weight / 2 * lead.unit,
                     .offset = {lead.face->ShapedEms(positions[i].x_offset),
                                -lead.face->ShapedEms(positions[i].y_offset)}});
            }
        }
        run = runEnd;
    }
}

const Font* LoadFont(std::string_view name) { return Global<FontLibrary>().Load(name); }

FT_Library FreeTypeLibrary() { return Global<FontLibrary>().FreeType(); }

}  // namespace engine
