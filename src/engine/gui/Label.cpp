/*
 * Titles and icons are reached by looking up a named child at each call, so nothing about them is
 * cached here. Setters called from code quietly do nothing when the part is missing, while the
 * same settings given as attributes throw a Mistake. In a progress bar the value changes go
 * through Show, which stores the value and then redraws the fill and the caption together.
 */
#include "engine/gui/Label.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/package/Value.h"

namespace gui {

namespace {

// The child of that name, or the same child of the label that has the name.
template <class T>
T* PartOf(const Label& label, std::string_view name) {
    Widget* part = label.Find(name);
    const auto* inner = dynamic_cast<const Label*>(part);
    // A label inside a label is searched for the same name until a part that is no label is found;
    // a missing part or one of another class gives null.
    return inner ? PartOf<T>(*inner, name) : dynamic_cast<T*>(part);
}

}  // namespace

Text* Label::TitleText() const { return PartOf<Text>(*this, "title"); }

std::string Label::Title() const {
    const Text* title = TitleText();
    return title ? title->GetText() : std::string();
}

void Label::SetTitle(std::string_view markup) {
    if (Text* title = TitleText()) title->SetText(markup);
}

void Label::SetLiteralTitle(std::string_view plain) {
    if (Text* title = TitleText()) title->SetLiteral(plain);
}

void Label::SetTitleKey(std::string_view textKey) {
    if (Text* title = TitleText()) title->SetKey(textKey);
}

std::string Label::Icon() const {
    const auto* icon = PartOf<Image>(*this, "icon");
    return icon ? icon->Source() : std::string();
}

void Label::SetIcon(std::string_view path) {
    if (auto* icon = PartOf<Image>(*this, "icon")) icon->SetSource(path);
}

bool Label::SetAttribute(std::string_view key, const Value& value) {
    if (key == "title") {
        if (!TitleText()) throw Mistake("it has no text named \"title\"");
        value.IsTextKey() ? SetTitleKey(value.text) : SetTitle(value.LiteralCaption());
    } else if (key == "icon") {
        if (!PartOf<Image>(*this, "icon")) throw Mistake("it has no image named \"icon\"");
        SetIcon(value.PicturePath());
    } else {
        return Component::SetAttribute(key, value);
    }
    return true;
}

void ProgressBar::SetValue(double to) {
    // A glide still running would overwrite the new value at its next step.
    glide.Kill();
    Show(to);
}

void ProgressBar::SetMax(double to) {
    max = to;
    Show(value);
}

engine::Tween ProgressBar::TweenValue(double to, float seconds) {
    // The old glide ends first, so that two never write the value; the new one starts from the
    // value now shown.
    glide.Kill();
    return glide = engine::TweenValue(this, value, to, seconds, [this](double now) { Show(now); });
}

void ProgressBar::Show(double shown) {
    value = shown;
    // A max of zero or less counts as empty, which avoids the division.
    const double share = max > 0 ? value / max : 0;
    if (auto* bar = Find<Image>("bar")) bar->SetFillAmount(static_cast<float>(share));
    switch (format) {
        case Format::None: break;
        case Format::Percent:
            // Rounds down, so 99.9 of 100 reads 99%, not 100%. The tiny addition makes up for
            // binary fractions: 0.29 * 100 comes out just under 29 and would read 28%.
            SetTitle(fmt::format("{:.0f}%", std::floor(std::clamp(share, 0., 1.) * 100 + 1e-9)));
            break;
        case Format::Ratio: SetTitle(fmt::format("{:.0f}/{:.0f}", std::floor(value), max)); break;
        case Format::Number: SetTitle(fmt::format("{:.0f}", std::floor(value))); break;
    }
}

bool ProgressBar::SetAttribute(std::string_view key, const Value& attribute) {
    if (key == "value") {
        value = attribute.Number();
    } else if (key == "max") {
        max = attribute.Number();
    } else if (key == "format") {
        format = attribute.OneOf<Format>({"none", "percent", "ratio", "value"});
    } else {
        return Label::SetAttribute(key, attribute);
    }
    // Each of the three changes what is drawn, so they may come in any order.
    Show(value);
    return true;
}

}  // namespace gui
