#include "engine/gui/TextInput.h"

#include <utf8.h>

#include "engine/draw/DrawList.h"
#include "engine/gui/Root.h"
#include "engine/gui/package/Value.h"
#include "engine/input/Input.h"
#include "engine/text/Characters.h"
#include "engine/text/Graphemes.h"
#include "engine/text/LineBreaks.h"
#include "engine/time/Time.h"

namespace gui {

namespace {

// A text copied as a line comes with the line break that ended it, and sometimes one before: a field of one line,
// which would show each as a space the player never meant, leaves them out. Those inside stay, as spaces.
std::string_view WithoutEndBreaks(std::string_view pasted) {
    // CR, LF, the next-line control and the line and paragraph separators, as UTF-8.
    static constexpr std::string_view breaks[] = {"\r", "\n", "\u0085", "\u2028", "\u2029"};
    for (bool cut = true; cut;) {
        cut = false;
        for (const std::string_view mark : breaks) {
            if (pasted.starts_with(mark)) {
                pasted.remove_prefix(mark.size());
                cut = true;
            }
            if (pasted.ends_with(mark)) {
                pasted.remove_suffix(mark.size());
                cut = true;
            }
        }
    }
    return pasted;
}

constexpr float caretWidth = 2.5f, promptAlpha = 0.45f;
constexpr double blinkSeconds = 1.06;
constexpr Color selectionColor = Color::Rgb(0x62c6ff, 0.55f);

bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

// Where the last code point of the text begins.
size_t LastCharacterStart(std::string_view text) {
    size_t at = text.size() - 1;
    while (at > 0 && ContinuesCharacter(text[at])) --at;
    return at;
}

// The last code point of the text, or none; a broken byte is a character of its own.
char32_t LastPoint(std::string_view text) {
    if (text.empty()) return 0;
    const std::string_view last = text.substr(LastCharacterStart(text));
    return utf8::is_valid(last.begin(), last.end()) ? utf8::unchecked::peek_next(last.begin()) : char32_t(0xFFFD);
}

}  // namespace

TextInput::TextInput() {
    alwaysLiteral = true;
    shrinks = false;
    maxLines = 1;
}

void TextInput::SetPrompt(std::string_view value) {
    promptKey.clear();
    prompt = value;
    ContentChanged();
}

int TextInput::Length() const { return engine::CharacterCount(text); }

bool TextInput::Focused() const { return Root::I().FocusedInput() == this; }

void TextInput::Blur() {
    composition.clear();
    allSelected = false;
    afterReturn = false;
    ContentChanged();
    focusLost.Emit();
}

void TextInput::Retranslate() {
    if (!promptKey.empty()) prompt = Root::I().Translate(promptKey);
    ContentChanged();
}

bool TextInput::SetAttribute(std::string_view attribute, const Value& value) {
    if (attribute == "prompt") {
        SetPrompt(value.LiteralCaption());
        if (value.IsTextKey()) promptKey = value.text;
        Retranslate();
    } else if (attribute == "limit") {
        maxLength = value.Integer();
    } else if (attribute == "digits") {
        digitsOnly = value.Flag();
    } else {
        return Text::SetAttribute(attribute, value);
    }
    return true;
}

std::vector<engine::TextRun> TextInput::Runs() const {
    engine::TextStyle faint = style;
    faint.color.a *= promptAlpha;
    if (text.empty() && composition.empty()) return {{prompt, faint}};
    return {{text.substr(0, Caret()), style}, {composition, faint}, {text.substr(Caret()), style}};
}

size_t TextInput::Caret() const {
    size_t at = std::min(caret, text.size());
    while (at > 0 && ContinuesCharacter(text[at])) --at;
    return at;
}

size_t TextInput::Neighbour(int direction) const {
    const size_t at = Caret();
    // A flag, a family or a conjunct is stepped over whole, as it is drawn as one.
    const std::vector<size_t> starts = engine::CharacterStarts(text);
    if (direction > 0) return at >= text.size() ? text.size() : *std::ranges::upper_bound(starts, at);
    const auto after = std::ranges::lower_bound(starts, at);
    return after == starts.begin() ? 0 : *std::prev(after);
}

void TextInput::MoveCaret(size_t to, bool after) {
    caret = to;
    caretAfter = after;
    allSelected = false;
    afterReturn = false;
    caretMovedAt = engine::Time::I().UnscaledNow();
}

void TextInput::PutCaretAt(Vec2 rootPoint) {
    // The view as it shows the text now, though no frame may have been drawn since it last changed.
    FollowCaret();
    const Vec2 local = RootToLocal(rootPoint);
    MoveCaret(engine::CaretNear(Fitted(), local - TextCorner() + shift));
}

void TextInput::Step(int step) {
    // Where the code has changed the text, the caret is first brought back onto a character's boundary.
    if (const std::optional<engine::Caret> to = engine::CaretMoved(Fitted(), {Caret(), caretAfter}, step))
        MoveCaret(*to);
}

// A line break of any system, CR, LF or both, is one line break, and in a field of one line a space, as a tab is in
// every field: the words of a pasted text stay apart. Other controls, and the format characters that no text may hold
// (a zero-width space, a byte-order mark, a soft hyphen, a turn of the writing's direction), show nothing, and go. The
// joiners of an emoji family and the tags of a flag after the character before them stay.
std::string TextInput::Entered(std::string_view with, char32_t previous, int marks) const {
    std::string kept;
    const std::u32string points = utf8::utf8to32(utf8::replace_invalid(std::string(with)));
    for (size_t at = 0; at < points.size(); ++at) {
        char32_t code = points[at];
        if (code == '\r' && at + 1 < points.size() && points[at + 1] == '\n') ++at;
        if (code == '\n' || code == '\r' || code == 0x85 || code == 0x2028 || code == 0x2029)
            code = maxLines == 1 ? ' ' : '\n';
        if (code == '\t') code = ' ';
        if ((code != '\n' && engine::IsRefused(code, previous)) || (digitsOnly && (code < '0' || code > '9'))) continue;
        // A character keeps its first few marks: more would be drawn over the lines around it.
        marks = engine::IsMark(code) ? marks + 1 : 0;
        if (marks > engine::maxMarks) continue;
        utf8::append(code, std::back_inserter(kept));
        previous = code;
    }
    return kept;
}

bool TextInput::KeepWithinLines(std::string& head, size_t from, std::string_view tail) const {
    if (lineLimit <= 0) return false;
    auto breaks = std::ranges::count(std::string_view(head).substr(0, from), '\n') + std::ranges::count(tail, '\n');
    for (size_t at = from; at < head.size(); ++at) {
        if (head[at] == '\n' && ++breaks >= lineLimit) {
            head.resize(at);
            return true;
        }
    }
    return false;
}

std::pair<size_t, size_t> TextInput::CaretLine() const {
    const size_t at = Caret(), before = std::string_view(text).substr(0, at).rfind('\n'), after = text.find('\n', at);
    return {before == std::string::npos ? 0 : before + 1, after == std::string::npos ? text.size() : after};
}

void TextInput::Replace(size_t from, size_t to, std::string_view with) {
    if (allSelected) from = 0, to = text.size();
    // A line break sent in its two halves, CR and then LF, is one, as it is when it comes whole.
    if (afterReturn && with.starts_with('\n')) with.remove_prefix(1);
    const bool endsInReturn = with.ends_with('\r');
    std::string head = text.substr(0, from);
    head += Entered(with, LastPoint(head), engine::MarksAtEnd(head));
    const std::string tail = text.substr(to);
    const bool linesCut = KeepWithinLines(head, from, tail);
    // New characters are let in whole or not at all, as they are drawn; one that ends what was before the caret (a
    // skin tone, a mark, a flag's second letter) is let in or not on its own, as a keyboard may send it alone. What
    // was in the field stays, but for a half that can never be whole once what would have ended it is refused.
    if (maxLength > 0) {
        const int room = maxLength - engine::CharacterCount(tail);
        size_t kept = from;
        const std::vector<size_t> starts = engine::CharacterStarts(head);
        for (size_t i = 0; i + 1 < starts.size(); ++i) {
            if (starts[i + 1] <= from) continue;
            if (static_cast<int>(i) + 1 > room) break;
            kept = starts[i + 1];
        }
        if (kept < head.size()) {
            head.resize(kept);
            while (engine::EndsInCutCharacter(head)) head.resize(LastCharacterStart(head));
        }
    }
    MoveCaret(head.size());
    afterReturn = endsInReturn;
    if (head.size() != from || from != to) {
        SetLiteral(head + tail);
        changed.Emit();
    }
    if (linesCut) linesFull.Emit();
}

void TextInput::Type(std::string_view typed) { Replace(Caret(), Caret(), typed); }

void TextInput::Handle(const engine::InputEvent& event) {
    using Kind = engine::InputEvent::Type;
    if (event.type == Kind::Text || event.type == Kind::Composition) {
        composition = event.type == Kind::Composition ? event.text : std::string();
        ContentChanged();
        if (event.type == Kind::Text) Type(event.text);
    } else if (event.type == Kind::KeyDown && composition.empty()) {
        HandleKey(event);
    }
}

void TextInput::HandleKey(const engine::InputEvent& event) {
    using engine::Key;
    // A key, Enter or a paste among them, is an edit of its own, never the second half of a line break.
    afterReturn = false;
    switch (event.key) {
        case Key::Backspace: return Replace(Neighbour(-1), Caret(), {});
        case Key::Delete: return Replace(Caret(), Neighbour(1), {});
        // The arrows point the way the caret goes on the screen, whichever way the letters it passes read.
        case Key::Left: return Step(-1);
        case Key::Right: return Step(1);
        // In a field of several lines they keep to the caret's line between line breaks, as it was typed, while Up
        // and Down go by the lines as they are shown; with Control they go to the whole text's ends.
        case Key::Home: return MoveCaret(maxLines == 1 || event.control ? 0 : CaretLine().first);
        case Key::End: return MoveCaret(maxLines == 1 || event.control ? text.size() : CaretLine().second);
        case Key::Up:
        case Key::Down: {
            const Rect at = engine::CaretRect(Fitted(), Placed());
            return MoveCaret(
                engine::CaretNear(Fitted(), at.Center() + Vec2{0, event.key == Key::Up ? -at.height : at.height}));
        }
        case Key::Enter: return maxLines == 1 ? submitted.Emit() : Type("\n");
        default: break;
    }
    if (!event.control) return;
    auto& input = engine::Input::I();
    if (event.key == Key::A) allSelected = true;
    if (event.key == Key::V) {
        const std::string pasted = input.Clipboard();
        Type(maxLines == 1 ? WithoutEndBreaks(pasted) : std::string_view(pasted));
    }
    if (allSelected && (event.key == Key::C || event.key == Key::X)) input.SetClipboard(text);
    if (allSelected && event.key == Key::X) Type({});
}

// While typing, the view moves as little as it must to show the caret and the letter beside it, the one just typed or
// passed over, with a few more that read its way, wherever the directions of the line have put them: a word of one
// direction typed into a line of the other grows away from the caret, and stays in sight as it grows. It moves no
// further than the text goes, which beyond the box reaches left where a line reads right to left. Where all that is
// wider than the box, the caret and the letter win, and where those are, the caret alone.
TextInput::Placing TextInput::FollowCaret() {
    const Rect box = Rect::Between(Leading(padding), size - Trailing(padding));
    const engine::TextLayout& lines = Fitted();
    Vec2 origin = TextCorner();
    if (maxLines != 1) origin.y = std::max(origin.y, box.y);
    const Rect cursor = engine::CaretRect(lines, Placed()).Moved(origin);
    const Placing placing{box, origin, cursor};
    if (!Focused()) {
        shift = {};
        return placing;
    }
    Rect kept = cursor;
    for (const float reach : {box.width / 4, 0.f}) {
        const std::optional<Rect> letters = engine::BesideRect(lines, Placed(), reach);
        const Rect both = letters ? cursor.Union(letters->Moved(origin)) : cursor;
        if (both.width <= box.width && both.height <= box.height) {
            kept = both;
            break;
        }
    }
    for (Axis axis : bothAxes) {
        const float before = std::min(0.f, Along(origin - box.Min(), axis));
        const float hidden = std::max(0.f, Along(origin + lines.Size() - box.Max(), axis));
        const float least = Along(kept.Max() - box.Max(), axis), most = Along(kept.Min() - box.Min(), axis);
        Along(shift, axis) = std::clamp(std::min(std::max(Along(shift, axis), least), most), before, hidden);
    }
    return placing;
}

// Lines are never shown in part: scrolled, the view begins at the top of a line, and it ends below the last line that
// it holds whole. A line taller than the box is shown as far as it goes.
Rect TextInput::WholeLines(const engine::TextLayout& lines, Vec2 origin, Rect box, Rect view) {
    constexpr float slack = 0.5f;
    const auto top = [&](int line) { return origin.y + lines.LineArea(line).y - box.y; };
    if (shift.y > 0) {
        int first = 0;
        while (first + 1 < lines.LineCount() && top(first) < shift.y - slack) ++first;
        shift.y = std::max(shift.y, top(first));
    }
    float bottom = 0;
    for (int line = 0; line < lines.LineCount(); ++line) {
        const float end = top(line) + lines.LineArea(line).height - shift.y;
        if (top(line) >= shift.y - slack && end <= box.height + slack) bottom = std::max(bottom, end);
    }
    if (bottom > 0) view.height = std::min(view.height, bottom);
    return view;
}

void TextInput::Paint(DrawList& list) {
    const auto [box, origin, cursor] = FollowCaret();
    const engine::TextLayout& lines = Fitted();

    Rect view = {box.x - caretWidth, box.y, box.width + 2 * caretWidth, box.height};
    if (maxLines != 1) view = WholeLines(lines, origin, box, view);
    list.Clip(view);
    list.Translate(-shift);
    if (allSelected) list.FillRect(Rect::Between(origin, origin + lines.Size()), selectionColor);
    lines.Draw(list, origin);
    const double phase = std::fmod(engine::Time::I().UnscaledNow() - caretMovedAt, blinkSeconds);
    if (Focused() && phase < blinkSeconds / 2) list.FillRect({cursor.x, cursor.y, caretWidth, cursor.height}, color);
}

}  // namespace gui
