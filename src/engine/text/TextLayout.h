#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

class DrawList;
class Font;
struct Directions;
struct Glyph;
struct Picture;

// `name` is a content path without extension ("font/LuckiestGuy-Regular") or an installed family ("Quicksand:bold").
// Characters that it lacks come from other installed fonts. A font of capitals can name a second after a `+`, for the
// small letters that belong to numbers ("6.4aa", "9d 6h", "x30"). It lives until ResetGlobals().
const Font* LoadFont(std::string_view name);

// Lengths are logical pixels.
struct TextStyle {
    const Font* font = nullptr;  // none: the system's sans serif
    float size = 24;
    Color color{};
    float outline = 0;  // how far it reaches beyond the letter
    Color outlineColor = Black;
    Vec2 shadow{};  // offset of a copy of the letter and its outline; zero for none
    Color shadowColor = Black;

    bool operator==(const TextStyle&) const = default;
};

// UTF-8 text in one style, or, with a box size, an inline box that shows `picture` if there is one.
struct TextRun {
    std::string text;
    TextStyle style{};
    const Picture* picture = nullptr;
    Vec2 box{};
};

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    float width = 0;  // lines align within it; 0 is the width of the longest line
    bool wrap =
        false;  // break lines at `width`: where words end, between Chinese characters, or else between characters
    TextAlign align = TextAlign::Left;  // a line that reads right to left aligns the other way, but for the centre
    float lineSpacing = 0;              // added between lines, at the scale of the text
    float scale = 1;                    // multiplies every size in the runs: how text shrinks to fit
};

// Text broken into lines, with its top left corner at the origin. The layout is the same at every window size; the
// letters are drawn for the real pixels. A line is 1.2 times its font size high, with capitals centred in it.
class TextLayout {
public:
    TextLayout() = default;
    explicit TextLayout(std::span<const TextRun> runs, const TextOptions& options = {});
    TextLayout(std::string_view text, const TextStyle& style, const TextOptions& options = {});

    // The longest line by all lines, outlines not counted. Empty text is one line high.
    Vec2 Size() const { return size; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    // Its place from the top left corner, as tall as its tallest character.
    Rect LineArea(int line) const { return lines[static_cast<size_t>(line)].area; }
    // True when its first line reads right to left, as it does when its first letter does.
    bool ReadsRightToLeft() const { return !lines.empty() && lines.front().paragraph % 2 == 1; }
    // True when a word was longer than a whole line and had to be cut.
    bool BrokeWord() const { return brokeWord; }

    // Carets are byte offsets into the runs' texts laid end to end. The rectangle has no width and its line's height.
    Rect CaretAt(size_t offset) const;
    size_t OffsetAt(Vec2 point) const;
    // Where each character of a line begins, in the order they are shown from left to right.
    std::vector<size_t> OffsetsLeftToRight(int line) const;
    // A character of a line as it is shown: where it begins and ends in the text, its sides, and the way it reads.
    struct Shown {
        size_t offset = 0, end = 0;
        float left = 0, right = 0;
        bool rightToLeft = false;
        bool lineBreak = false;
    };
    std::vector<Shown> ShownLeftToRight(int line) const;
    // The offsets of its first character and of the first beyond it.
    std::pair<size_t, size_t> LineOffsets(int line) const;
    bool LineReadsRightToLeft(int line) const { return lines[static_cast<size_t>(line)].paragraph % 2 == 1; }

    void Draw(DrawList& list, Vec2 topLeft = {}) const;

private:
    // A glyph or an inline box. A glyph may draw several characters (a flag, a family), and a character several
    // glyphs, which are `joined` to the first and never broken from it.
    struct Cell {
        char32_t code = 0;  // the first character drawn; 0 for a box
        char32_t last = 0;  // and the last
        size_t offset = 0;
        size_t style = 0;
        const Glyph* glyph = nullptr;
        const Picture* picture = nullptr;
        Vec2 size{};      // advance, and height wanted of the line
        Vec2 position{};  // left end of the baseline; of a box, its top left corner
        Vec2 nudge{};     // of a glyph from its pen
        bool joined = false;
        uint8_t level = 0;      // in the bidi order: odd reads right to left
        uint8_t paragraph = 0;  // the level of its paragraph
        bool mayBreak = false;  // a line may begin with it
    };
    // Its cells in the order of the text; they are shown in the bidi order.
    struct Line {
        size_t first = 0, end = 0;  // cells
        Rect area{};
        uint8_t paragraph = 0;
    };
    enum class Layer { Shadow, Outline, Fill };

    void AddCells(const TextRun& run, const TextOptions& options, const Directions& directions,
                  const std::vector<bool>& breaks, size_t& character);
    bool MayBreakBefore(size_t cell) const;
    // A cell that is not joined and those joined to it; where it ends, and its left and right sides.
    size_t GroupEnd(size_t cell) const;
    std::pair<float, float> GroupSpan(size_t cell) const;
    // With the level each is shown at, when asked.
    std::vector<size_t> GroupsLeftToRight(const Line& line, std::vector<uint8_t>* shownLevels = nullptr) const;
    size_t OffsetOf(size_t cell) const { return cell < cells.size() ? cells[cell].offset : byteCount; }
    size_t LineEnd(size_t first, float width);
    void AddLine(size_t first, size_t end, float top);
    void Align(const TextOptions& options);
    void DrawLayer(DrawList& list, Layer layer, float density) const;

    std::vector<TextStyle> styles;
    std::vector<Cell> cells;
    std::vector<Line> lines;
    size_t byteCount = 0;
    Vec2 size;
    bool brokeWord = false;
};

}  // namespace engine
