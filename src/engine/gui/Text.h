#pragma once

#include "engine/gui/Widget.h"
#include "engine/text/TextLayout.h"

namespace gui {

// Lettering that grows with its content, then wraps, then shrinks.
class Text : public Widget {
public:
    Text();

    const std::string& GetText() const { return text; }
    // May hold colour tags, line breaks and pictures.
    void SetText(std::string_view markup) { Assign(markup, alwaysLiteral); }
    // Shown character for character: for whatever a player has typed.
    void SetLiteral(std::string_view plain) { Assign(plain, true); }
    // The text of that key, now and after every change of language.
    void SetKey(std::string_view textKey);
    // What is read on the screen: without tags.
    std::string PlainText() const;
    // As much of it as is drawn, where it is cut to fit its box; the ellipsis that ends it then is not counted.
    std::string ShownText();

    void SetColor(Color value) override;
    float FontSize() const { return style.size; }

    // The size of the lettering as it is drawn.
    Vec2 TextSize();
    // It does not fit even at its smallest.
    bool Overflows();
    // The font's size as it is drawn, after any shrinking to fit.
    float DrawnFontSize();
    // Where its lines of lettering are drawn, in the root's coordinates: empty when it shows nothing.
    Rect LetteringBounds();

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    Vec2 Measure(const Room& room) override;
    bool CanShrink(Axis) const override { return true; }
    void Paint(DrawList& list) override;

    virtual std::vector<engine::TextRun> Runs() const;
    virtual void Retranslate();
    void ContentChanged();
    const engine::TextLayout& Fitted();
    Vec2 TextCorner();

    std::string text;
    engine::TextStyle style;
    int maxLines = 0;  // 0 for any number
    bool alwaysLiteral = false, shrinks = true;

private:
    friend class Root;

    void Assign(std::string_view value, bool asLiteral);
    void SetFont(const Value& value);
    void SetOutline(const Value& value);
    engine::TextOptions Options(float width, float shrink) const;
    bool Fits(const engine::TextLayout& candidate, Vec2 box, float shrink) const;

    std::string key;
    Vec2 align{0, 0.5f};
    float leading = 0;
    bool literal = false, optional = false, hiddenAsEmpty = false;

    std::optional<Vec2> unwrappedSize;
    std::optional<Vec2> fittedBox;  // what `layout` was made for
    engine::TextLayout layout;
    float shrunk = 1;                       // what `layout` was made at
    size_t shownBytes = std::string::npos;  // of its runs' texts laid end to end, in `layout`
    bool overflows = false;
};

}  // namespace gui
