#include "engine/gui/Text.h"

#include "engine/draw/DrawList.h"
#include "engine/gui/Markup.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "engine/gui/package/Package.h"
#include "engine/gui/package/Value.h"
#include "engine/text/Ellipsis.h"

namespace gui {

namespace {

constexpr float smallestShrink = 0.6f, shrinkStep = 0.05f;
// A caption with a limit on its lines would rather shrink this far than take a second one.
constexpr float captionShrink = 0.8f;
constexpr float tolerance = 0.5f;
constexpr float lineHeight = 1.2f;
// The share of the font size that is only air above and below the letters, which a tight box may cut off.
constexpr float air = 0.35f;

engine::TextLayout Lay(std::span<const engine::TextRun> runs, const engine::TextOptions& options) {
    ++Root::I().counters.textLayouts;
    return engine::TextLayout(runs, options);
}

}  // namespace

Text::Text() {
    const Package& theme = Packages::I().Add(Packages::theme);
    style.font = theme.FindFont("body");
    style.outlineColor = style.shadowColor = theme.FindColor("ink").value_or(engine::Black);
}

void Text::Assign(std::string_view value, bool asLiteral) {
    key.clear();
    if (text == value && literal == asLiteral) return;
    text = value;
    literal = asLiteral;
    ContentChanged();
}

void Text::SetKey(std::string_view textKey) {
    std::string kept(textKey);
    SetText(Root::I().Translate(kept));
    key = std::move(kept);
}

void Text::Retranslate() {
    if (!key.empty()) SetKey(key);
}

void Text::ContentChanged() {
    unwrappedSize = fittedBox = std::nullopt;
    HideFor(hiddenAsEmpty, optional && text.empty());
    if (FitsContent(Horizontal) || FitsContent(Vertical)) Invalidate();
}

std::vector<engine::TextRun> Text::Runs() const {
    if (literal || alwaysLiteral) return {{text, style}};
    return ParseMarkup(text, style);
}

std::string Text::PlainText() const {
    std::string plain;
    for (const auto& run : Text::Runs()) plain += run.text;
    return plain;
}

std::string Text::ShownText() {
    EnsureLayout();
    Fitted();
    std::string shown;
    for (const auto& run : Runs()) shown += run.text;
    return shown.substr(0, std::min(shownBytes, shown.size()));
}

void Text::SetColor(Color value) {
    if (value == color) return;
    style.color = color = value;
    fittedBox.reset();
}

void Text::SetFont(const Value& value) {
    for (std::string_view word : Words(value.text)) {
        if (const auto number = ParseNumber(word)) {
            style.size = *number;
        } else if (const engine::Font* font = value.package.FindFont(word)) {
            style.font = font;
        } else {
            throw Mistake("there is no font \"{}\"", word);
        }
    }
}

void Text::SetOutline(const Value& value) {
    for (std::string_view word : Words(value.text)) {
        if (const auto width = ParseNumber(word)) {
            style.outline = *width;
        } else {
            style.outlineColor = style.shadowColor = value.Part(word).AsColor();
        }
    }
}

bool Text::SetAttribute(std::string_view attribute, const Value& value) {
    if (attribute == "align") {
        std::optional<float> named[2];
        value.ReadAlignment(named);
        align = {named[Horizontal].value_or(align.x), named[Vertical].value_or(align.y)};
    }
    // clang-format off
    else if (attribute == "text") value.IsTextKey() ? SetKey(value.text) : SetText(value.LiteralCaption());
    else if (attribute == "font") SetFont(value);
    else if (attribute == "outline") SetOutline(value);
    else if (attribute == "shadow") style.shadow = {0, value.Number()};
    else if (attribute == "lines") maxLines = value.Integer();
    else if (attribute == "leading") leading = value.Number();
    else if (attribute == "literal") alwaysLiteral = value.Flag();
    else if (attribute == "optional") optional = value.Flag();
    else return Widget::SetAttribute(attribute, value);
    // clang-format on
    ContentChanged();
    return true;
}

engine::TextOptions Text::Options(float width, float shrink) const {
    const bool wraps = maxLines != 1 && width > 0;
    return {.width = wraps ? width + tolerance : 0,
            .wrap = wraps,
            .align = static_cast<engine::TextAlign>(align.x * 2),
            .lineSpacing = leading,
            .scale = shrink};
}

Vec2 Text::Measure(const Room& room) {
    const Vec2 limit = room.size - Total(padding);
    if (!unwrappedSize) unwrappedSize = Lay(Runs(), Options(0, 1)).Size();
    Vec2 wanted = *unwrappedSize;
    if (wanted.x * (maxLines > 1 ? captionShrink : 1) > limit.x + tolerance && maxLines != 1) {
        const auto wrapped = Lay(Runs(), Options(limit.x, 1));
        wanted = wrapped.Size();
        if (wrapped.BrokeWord()) wanted.x = limit.x;
        if (maxLines > 0 && wrapped.LineCount() > maxLines) {
            wanted = {limit.x, wanted.y * static_cast<float>(maxLines) / static_cast<float>(wrapped.LineCount())};
        }
    }
    const float tallest = std::max(limit.y, style.size * lineHeight);
    return Vec2{std::min(wanted.x, std::max(limit.x, 0.f)), std::min(wanted.y, tallest)} + Total(padding);
}

bool Text::Fits(const engine::TextLayout& candidate, Vec2 box, float shrink) const {
    return candidate.Size().x <= box.x + 2 * tolerance && candidate.Size().y - style.size * shrink * air <= box.y &&
           (maxLines <= 1 || candidate.LineCount() <= maxLines);
}

const engine::TextLayout& Text::Fitted() {
    const Vec2 box = size - Total(padding);
    if (fittedBox == box) return layout;
    fittedBox = box;

    const auto runs = Runs();
    shownBytes = std::string::npos;
    std::optional<std::pair<engine::TextLayout, float>> withBrokenWord;
    for (float shrink = 1;; shrink -= shrinkStep) {
        layout = Lay(runs, Options(box.x, shrink));
        shrunk = shrink;
        overflows = shrinks && !text.empty() && !Fits(layout, box, shrink);
        if (!shrinks || (!overflows && !layout.BrokeWord())) return layout;
        if (!overflows && !withBrokenWord) withBrokenWord.emplace(layout, shrink);
        if (shrink < smallestShrink + shrinkStep / 2) break;
    }
    // No size keeps every word whole, so it may as well be the largest that fits.
    if (withBrokenWord) {
        std::tie(layout, shrunk) = std::move(*withBrokenWord);
        overflows = false;
        return layout;
    }
    // Even at its smallest it is too long: it ends in an ellipsis where its place ends. Still an overflow, for the
    // checks of authored texts.
    const engine::TextOptions options = Options(box.x, shrunk);
    const float lineStep = style.size * shrunk * lineHeight + leading * shrunk;
    const int lines =
        maxLines > 0 ? maxLines : std::max(1, static_cast<int>((box.y + style.size * shrunk * air) / lineStep));
    engine::Ellipsized cut = engine::EllipsizedLayout(runs, options, box.x, lines);
    layout = std::move(cut.layout);
    shownBytes = cut.kept;
    return layout;
}

Vec2 Text::TextCorner() {
    const Vec2 box = size - Total(padding);
    Vec2 spare = box - Fitted().Size();
    if (Options(box.x, 1).wrap) spare.x = 0;  // the lines are aligned within the box already
    // A text that reads right to left begins on the right, where a text that reads left to right would end.
    Vec2 along = align;
    if (Fitted().ReadsRightToLeft()) along.x = 1 - along.x;
    return Leading(padding) + spare * along;
}

Vec2 Text::TextSize() {
    EnsureLayout();
    return Fitted().Size();
}

Rect Text::LetteringBounds() {
    EnsureLayout();
    const engine::TextLayout& shown = Fitted();
    if (text.empty() || shown.LineCount() == 0) return {};
    Rect lines = shown.LineArea(0);
    for (int line = 1; line < shown.LineCount(); ++line) lines = lines.Union(shown.LineArea(line));
    const Rect drawn = lines.Moved(TextCorner());
    const Vec2 a = LocalToRoot(drawn.Min()), b = LocalToRoot(drawn.Max());
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

float Text::DrawnFontSize() {
    EnsureLayout();
    Fitted();
    return style.size * shrunk;
}

bool Text::Overflows() {
    EnsureLayout();
    Fitted();
    return overflows;
}

void Text::Paint(DrawList& list) {
    if (text.empty()) return;
    // No text draws outside its box, whatever it holds: what would leave it (marks stacked on a letter, a glyph taller
    // than its line) is cut at its edges, and an outline or a shadow only reaches as far as they do. A clip that cuts
    // nothing costs nothing: such a glyph still joins the batch before it.
    const auto scope = list.Save();
    const float reach = style.outline + std::max(std::abs(style.shadow.x), std::abs(style.shadow.y));
    list.Clip({-reach, -reach, size.x + 2 * reach, size.y + 2 * reach});
    Fitted().Draw(list, TextCorner());
}

}  // namespace gui
