#include "engine/text/TextLayout.h"

#include <utf8cpp/utf8.h>

#include "engine/draw/DrawList.h"
#include "engine/text/Bidi.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

namespace engine {

namespace {

constexpr float lineHeight = 1.2f;
constexpr char32_t boxCode = 0;

bool IsSpace(char32_t code) { return code == ' ' || code == U'\u3000' || code == '\n'; }

// A box stands in the bidi order and the line breaks as an object among the letters.
constexpr char32_t objectCode = U'\ufffc';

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
    // The direction of each character and where lines may break are seen across all runs.
    std::vector<char32_t> codes;
    for (const TextRun& run : runs) {
        if (run.box != Vec2{}) codes.push_back(objectCode);
        for (auto at = run.text.begin(); run.box == Vec2{} && at != run.text.end();)
            codes.push_back(NextCode(at, run.text.end()));
    }
    const Directions directions = DirectionsOf(codes);
    // A text that does not wrap breaks only at its line breaks.
    const std::vector<bool> breaks = options.wrap ? LineBreaksOf(codes) : std::vector<bool>(codes.size());
    size_t character = 0;
    for (const TextRun& run : runs) AddCells(run, options, directions, breaks, character);
    if (styles.empty()) AddCells({}, options, directions, breaks, character);

    const float room = options.wrap && options.width > 0 ? options.width : INFINITY;
    size_t first = 0;
    auto addLine = [&](size_t end) {
        AddLine(first, end, lines.empty() ? 0 : lines.back().area.MaxY() + options.lineSpacing * options.scale);
        first = end;
    };
    while (first < cells.size()) addLine(LineEnd(first, room));
    if (cells.empty() || cells.back().code == '\n') addLine(first);
    Align(options);
}

void TextLayout::AddCells(const TextRun& run, const TextOptions& options, const Directions& directions,
                          const std::vector<bool>& breaks, size_t& character) {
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
                         .size = run.box * options.scale,
                         .level = directions.levels[character],
                         .paragraph = directions.paragraphs[character],
                         .mayBreak = breaks[character]});
        ++character;
    } else {
        std::vector<char32_t> codes;
        std::vector<Font::Character> characters;
        for (auto at = run.text.begin(); at != run.text.end();) {
            const auto index = static_cast<size_t>(at - run.text.begin());
            const char32_t code = NextCode(at, run.text.end());
            codes.push_back(code);
            const uint8_t level = directions.levels[character + codes.size() - 1];
            characters.push_back({code == '\t' ? U' ' : code, index, IsUnit(run.text, index), level});
        }
        for (const Font::Placed& glyph : style.font->Shape(characters)) {
            const size_t at = character + glyph.first;
            cells.push_back({.code = codes[glyph.first],
                             .last = codes[glyph.end - 1],
                             .offset = byteCount + characters[glyph.first].offset,
                             .style = styleIndex,
                             .glyph = glyph.glyph,
                             .size = {glyph.advance * style.size, style.size * lineHeight},
                             .nudge = glyph.offset * style.size,
                             .joined = glyph.joined,
                             .level = directions.levels[at],
                             .paragraph = directions.paragraphs[at],
                             .mayBreak = breaks[at]});
        }
        character += codes.size();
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
        if (i > first && MayBreakBefore(i)) lastBreak = i;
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

bool TextLayout::MayBreakBefore(size_t cell) const {
    // A picture stays with what follows it, as an icon with its number.
    return cells[cell].mayBreak && !cells[cell].joined && cells[cell - 1].code != boxCode;
}

size_t TextLayout::GroupEnd(size_t cell) const {
    size_t end = cell + 1;
    while (end < cells.size() && cells[end].joined) ++end;
    return end;
}

std::pair<float, float> TextLayout::GroupSpan(size_t cell) const {
    float left = INFINITY, right = -INFINITY;
    for (size_t i = cell; i < GroupEnd(cell); ++i) {
        left = std::min(left, cells[i].position.x);
        right = std::max(right, cells[i].position.x + cells[i].size.x);
    }
    return {left, right};
}

std::vector<size_t> TextLayout::GroupsLeftToRight(const Line& line, std::vector<uint8_t>* shownLevels) const {
    std::vector<size_t> groups;
    std::vector<uint8_t> levels;
    for (size_t i = line.first; i < line.end; i = GroupEnd(i)) {
        groups.push_back(i);
        levels.push_back(cells[i].level);
    }
    // Spaces that end a line take the direction of their paragraph.
    for (size_t g = groups.size(); g > 0 && IsSpace(cells[groups[g - 1]].code); --g) levels[g - 1] = line.paragraph;
    std::vector<size_t> shown;
    for (const int32_t index : VisualOrder(levels)) {
        shown.push_back(groups[static_cast<size_t>(index)]);
        if (shownLevels) shownLevels->push_back(levels[static_cast<size_t>(index)]);
    }
    return shown;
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

    Line line{first, end, {0, top, 0, height}, members.empty() ? uint8_t{0} : members.front().paragraph};
    // Spaces at which a line was broken hang beyond its end, on the left of a line that reads right to left.
    float hanging = 0;
    for (size_t i = end; i > first && IsSpace(cells[i - 1].code); --i) {
        if (end == cells.size() && cells[i - 1].code != '\n') break;
        hanging += cells[i - 1].size.x;
    }
    float x = line.paragraph % 2 == 1 ? -hanging : 0;
    for (const size_t group : GroupsLeftToRight(line)) {
        for (size_t i = group; i < GroupEnd(group); ++i) {
            Cell& cell = cells[i];
            cell.position = {x, cell.glyph ? baseline : middle - cell.size.y / 2};
            x += cell.size.x;
        }
    }
    line.area.width = std::max(line.paragraph % 2 == 1 ? x : x - hanging, 0.f);
    lines.push_back(line);
    size = {std::max(size.x, line.area.width), top + height};
}

void TextLayout::Align(const TextOptions& options) {
    const float width = options.width > 0 ? options.width : size.x;
    for (Line& line : lines) {
        // A line that reads right to left begins on the right.
        TextAlign align = options.align;
        if (line.paragraph % 2 == 1 && align != TextAlign::Center)
            align = align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
        if (align == TextAlign::Left) continue;
        line.area.x = (width - line.area.width) * (align == TextAlign::Center ? 0.5f : 1);
        for (size_t i = line.first; i < line.end; ++i) cells[i].position.x += line.area.x;
    }
}

Rect TextLayout::CaretAt(size_t offset) const {
    // Before a letter that reads left to right is its left side; before one that reads right to left, its right. At
    // the end of a paragraph it stands where the paragraph goes on: on the left of one that reads right to left.
    const auto next = static_cast<size_t>(std::ranges::lower_bound(cells, offset, {}, &Cell::offset) - cells.begin());
    const Line* line = lines.empty() ? nullptr : &lines.back();
    for (const Line& each : lines) {
        if (next < each.end) {
            line = &each;
            break;
        }
    }
    if (!line) return {};
    const Rect area = line->area;
    if (next < cells.size() && next < line->end && cells[next].code != '\n') {
        const auto [left, right] = GroupSpan(next);
        return {cells[next].level % 2 == 1 ? right : left, area.y, 0, area.height};
    }
    return {line->paragraph % 2 == 1 ? area.x : area.MaxX(), area.y, 0, area.height};
}

size_t TextLayout::OffsetAt(Vec2 point) const {
    for (const Line& line : lines) {
        const bool isLast = &line == &lines.back();
        if (!isLast && point.y >= line.area.MaxY()) continue;
        if (line.first == line.end) break;
        // Beyond a line's end the caret stays before its break, or it would show on the next line; before its start,
        // it goes to the start.
        const bool backwards = line.paragraph % 2 == 1;
        size_t last = line.end - 1;
        while (last > line.first && cells[last].joined) --last;
        const size_t end = isLast && cells[last].code != '\n' ? byteCount : cells[last].offset;
        if (backwards ? point.x < line.area.x : point.x > line.area.MaxX()) return end;
        if (backwards ? point.x > line.area.MaxX() : point.x < line.area.x) return cells[line.first].offset;
        // The character under the point, or the nearest one.
        size_t nearest = line.first;
        float distance = INFINITY;
        for (size_t i = line.first; i < line.end; i = GroupEnd(i)) {
            const auto [left, right] = GroupSpan(i);
            const float away = point.x < left ? left - point.x : point.x > right ? point.x - right : 0;
            if (away < distance) nearest = i, distance = away;
        }
        const size_t after = GroupEnd(nearest);
        if (!isLast && after == line.end) return cells[nearest].offset;
        const auto [left, right] = GroupSpan(nearest);
        const bool before =
            cells[nearest].level % 2 == 1 ? point.x >= (left + right) / 2 : point.x < (left + right) / 2;
        if (before) return cells[nearest].offset;
        return after < cells.size() ? cells[after].offset : byteCount;
    }
    return byteCount;
}

std::vector<size_t> TextLayout::OffsetsLeftToRight(int line) const {
    std::vector<size_t> offsets;
    for (const size_t group : GroupsLeftToRight(lines[static_cast<size_t>(line)]))
        offsets.push_back(cells[group].offset);
    return offsets;
}

std::vector<TextLayout::Shown> TextLayout::ShownLeftToRight(int line) const {
    std::vector<uint8_t> levels;
    const std::vector<size_t> groups = GroupsLeftToRight(lines[static_cast<size_t>(line)], &levels);
    std::vector<Shown> shown;
    for (size_t i = 0; i < groups.size(); ++i) {
        const size_t group = groups[i];
        const auto [left, right] = GroupSpan(group);
        shown.push_back({cells[group].offset, OffsetOf(GroupEnd(group)), left, right, levels[i] % 2 == 1,
                         cells[group].code == '\n'});
    }
    return shown;
}

std::pair<size_t, size_t> TextLayout::LineOffsets(int line) const {
    const Line& each = lines[static_cast<size_t>(line)];
    return {OffsetOf(each.first), OffsetOf(each.end)};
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
