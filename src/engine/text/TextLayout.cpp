#include "engine/text/TextLayout.h"

#include <utf8cpp/utf8.h>

#include "engine/draw/DrawList.h"
#include "engine/text/Font.h"

namespace engine {

namespace {

constexpr float lineHeight = 1.2f;
constexpr char32_t boxCode = 0;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000' || code == '\n'; }

bool IsChinese(char32_t code) {
    return (code >= 0x2e80 && code <= 0xd7af) || (code >= 0xf900 && code <= 0xffef) || code >= 0x20000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U",.;:!?%)]}，。、；：！？％）》」』】”’…～";
    constexpr std::u32string_view neverLast = U"([{¿¡（《「『【“‘";
    if (IsSpace(after) || neverFirst.find(after) != neverFirst.npos) return false;
    if (neverLast.find(before) != neverLast.npos) return false;
    // A picture stays with the number that follows it, and a minus sign with its digits.
    const bool hyphen = before == '-' && after >= 'A';
    return IsSpace(before) || hyphen || after == boxCode || IsChinese(before) || IsChinese(after);
}

// Whether the byte at `index` is a small letter that belongs to a number: "6.4aa", "9d 6h", "x30".
bool IsUnit(std::string_view text, size_t index) {
    constexpr std::string_view small = "abcdefghijklmnopqrstuvwxyz";
    const auto isDigit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
    if (text[index] < 'a' || text[index] > 'z') return false;
    if (isDigit(text.find_last_not_of(small, index))) return true;
    return text[index] == 'x' && isDigit(index + 1) && (index == 0 || text[index - 1] < 'A');
}

// A byte that is no part of a well-formed character reads as the replacement character.
char32_t NextCode(std::string::const_iterator& at, std::string::const_iterator end) {
    try {
        const char32_t code = utf8::next(at, end);
        return code == boxCode ? U'\u200b' : code;
    } catch (const utf8::exception&) {
        ++at;
        return U'\ufffd';
    }
}

// How many real pixels glyphs get for a logical one. In coarse steps, as a text that grows in an animation would
// otherwise need new glyphs in every frame.
float DensityIn(const DrawList& list) {
    const Affine& transform = list.Current().transform;
    const float zoom = std::max(transform.xAxis.Length(), transform.yAxis.Length());
    return list.PixelScale() * (zoom <= 1.2f ? 1 : zoom <= 1.8f ? 1.5f : 2.5f);
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const TextOptions& options)
    : TextLayout(std::array{TextRun{std::string(text), style}}, options) {}

TextLayout::TextLayout(std::span<const TextRun> runs, const TextOptions& options) {
    for (const TextRun& run : runs) AddCells(run, options);
    if (styles.empty()) AddCells({}, options);

    const float room = options.wrap && options.width > 0 ? options.width : INFINITY;
    size_t first = 0;
    auto addLine = [&](size_t end) {
        AddLine(first, end, lines.empty() ? 0 : lines.back().area.MaxY() + options.lineSpacing);
        first = end;
    };
    while (first < cells.size()) addLine(LineEnd(first, room));
    if (cells.empty() || cells.back().code == '\n') addLine(first);
    Align(options);
}

void TextLayout::AddCells(const TextRun& run, const TextOptions& options) {
    TextStyle& style = styles.emplace_back(run.style);
    if (!style.font) style.font = LoadFont("sans-serif");
    style.size *= options.scale;
    style.outline *= options.scale;
    style.shadow *= options.scale;

    const size_t styleIndex = styles.size() - 1;
    if (run.box != Vec2{}) {
        cells.push_back({.code = boxCode,
                         .last = boxCode,
                         .offset = byteCount,
                         .style = styleIndex,
                         .picture = run.picture,
                         .size = run.box * options.scale});
    } else {
        std::vector<char32_t> codes;
        std::vector<Font::Character> characters;
        for (auto at = run.text.begin(); at != run.text.end();) {
            const auto index = static_cast<size_t>(at - run.text.begin());
            const char32_t code = NextCode(at, run.text.end());
            codes.push_back(code);
            characters.push_back({code == '\t' ? U' ' : code, index, IsUnit(run.text, index)});
        }
        for (const Font::Placed& glyph : style.font->Shape(characters)) {
            cells.push_back({.code = codes[glyph.first],
                             .last = codes[glyph.end - 1],
                             .offset = byteCount + characters[glyph.first].offset,
                             .style = styleIndex,
                             .glyph = glyph.glyph,
                             .size = {glyph.advance * style.size, style.size * lineHeight},
                             .nudge = glyph.offset * style.size,
                             .joined = glyph.joined});
        }
    }
    byteCount += run.text.size();
}

size_t TextLayout::LineEnd(size_t first, float width) {
    // A text laid out again in the very width that it measured must not wrap through rounding.
    constexpr float slack = 0.01f;
    size_t lastBreak = first;
    float x = 0;
    for (size_t i = first; i < cells.size(); ++i) {
        if (cells[i].code == '\n') return i + 1;
        if (i > first && !cells[i].joined && CanBreakBetween(cells[i - 1].last, cells[i].code)) lastBreak = i;
        x += cells[i].size.x;
        if (x <= width + slack || i == first || IsSpace(cells[i].code)) continue;
        if (lastBreak > first) return lastBreak;
        brokeWord = true;
        // Never within a flag or a letter with its marks; a line holds at least one of them whole.
        size_t cut = i;
        while (cut > first && cells[cut].joined) --cut;
        if (cut == first) {
            for (cut = first + 1; cut < cells.size() && cells[cut].joined;) ++cut;
        }
        return cut;
    }
    return cells.size();
}

void TextLayout::AddLine(size_t first, size_t end, float top) {
    const auto members = std::span(cells).subspan(first, end - first);

    // The largest text of the line decides where the common baseline lies.
    const TextStyle* largest = members.empty() ? &styles.back() : &styles[members.front().style];
    float height = largest->size * lineHeight;
    for (const Cell& cell : members) {
        height = std::max(height, cell.size.y);
        if (cell.glyph && styles[cell.style].size > largest->size) largest = &styles[cell.style];
    }
    const float middle = top + height / 2;
    const float baseline = middle + largest->font->Midline() * largest->size;

    float x = 0, width = 0;
    for (Cell& cell : members) {
        cell.position = {x, cell.glyph ? baseline : middle - cell.size.y / 2};
        x += cell.size.x;
        // Spaces at which a line was broken hang beyond it.
        if (!IsSpace(cell.code) || (end == cells.size() && cell.code != '\n')) width = x;
    }
    lines.push_back({first, end, {0, top, width, height}});
    size = {std::max(size.x, width), top + height};
}

void TextLayout::Align(const TextOptions& options) {
    if (options.align == TextAlign::Left) return;
    const float width = options.width > 0 ? options.width : size.x;
    for (Line& line : lines) {
        line.area.x = (width - line.area.width) * (options.align == TextAlign::Center ? 0.5f : 1);
        for (size_t i = line.first; i < line.end; ++i) cells[i].position.x += line.area.x;
    }
}

Rect TextLayout::CaretAt(size_t offset) const {
    const auto next = static_cast<size_t>(std::ranges::lower_bound(cells, offset, {}, &Cell::offset) - cells.begin());
    for (const Line& line : lines) {
        if (next < line.end) return {cells[next].position.x, line.area.y, 0, line.area.height};
    }
    const Rect last = lines.empty() ? Rect{} : lines.back().area;
    return {last.MaxX(), last.y, 0, last.height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    for (const Line& line : lines) {
        const bool isLast = &line == &lines.back();
        if (!isLast && point.y >= line.area.MaxY()) continue;
        for (size_t i = line.first; i < line.end; ++i) {
            if (cells[i].joined) continue;
            size_t end = i + 1;
            float width = cells[i].size.x;
            for (; end < line.end && cells[end].joined; ++end) width += cells[end].size.x;
            // Beyond a line's end the caret stays before its break, or it would show on the next line.
            const bool endsLine = !isLast && end == line.end;
            if (endsLine || point.x < cells[i].position.x + width / 2) return cells[i].offset;
        }
    }
    return byteCount;
}

void TextLayout::Draw(DrawList& list, Vec2 topLeft) const {
    const auto scope = list.Save();
    list.Translate(topLeft);
    const float density = DensityIn(list);
    // Layer by layer, or a letter's outline would bite into its neighbour.
    for (const Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) DrawLayer(list, layer, density);
}

void TextLayout::DrawLayer(DrawList& list, Layer layer, float density) const {
    const Affine& transform = list.Current().transform;
    const bool onPixelGrid = transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};

    for (const Line& line : lines) {
        const float reach = line.area.height;
        if (!list.Visible(Rect::Around(line.area.Center(), line.area.Size() + Vec2{reach, reach}))) continue;

        for (const Cell& cell : std::span(cells).first(line.end).subspan(line.first)) {
            if (cell.picture && layer == Layer::Fill) {
                list.Draw(*cell.picture, Rect::Between(cell.position, cell.position + cell.size));
            }
            const TextStyle& style = styles[cell.style];
            if (!cell.glyph || cell.glyph->blank) continue;
            if (layer == Layer::Shadow && style.shadow == Vec2{}) continue;
            if (layer == Layer::Outline && style.outline <= 0) continue;

            Vec2 pen = (layer == Layer::Shadow ? cell.position + style.shadow : cell.position) + cell.nudge;
            // A baseline on a real pixel keeps letters crisp. Sideways they stay free, to keep their spacing even.
            if (onPixelGrid) pen.y = std::round((transform.origin.y + pen.y) * density) / density - transform.origin.y;

            const float outline = layer == Layer::Fill ? 0 : style.outline;
            const bool colourFill = cell.glyph->colour && layer == Layer::Fill;
            const auto& [picture, offset] =
                RasterGlyph(*cell.glyph, style.size * density, outline * density, cell.glyph->colour && !colourFill);
            // A colour glyph keeps its own colours and only fades with the text.
            const Color color = colourFill                ? White.WithAlpha(style.color.a)
                                : layer == Layer::Fill    ? style.color
                                : layer == Layer::Outline ? style.outlineColor
                                                          : style.shadowColor;
            list.Draw(picture, Rect::Between(pen + offset / density, pen + (offset + picture.size) / density), color);
        }
    }
}

}  // namespace engine
