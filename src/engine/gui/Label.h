#pragma once

#include "engine/gui/Component.h"

namespace gui {

class Text;

// A component with a title and an icon: its children "title" and "icon", which may be labels in turn.
class Label : public Component {
public:
    std::string Title() const;
    void SetTitle(std::string_view markup);
    // For whatever a player has typed.
    void SetLiteralTitle(std::string_view plain);
    // The text of that key, now and after every change of language.
    void SetTitleKey(std::string_view textKey);
    // Null if it has none.
    Text* TitleText() const;

    std::string Icon() const;
    void SetIcon(std::string_view path);

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
};

// Fills its image "bar" in proportion to a value.
class ProgressBar : public Label {
public:
    double GetValue() const { return value; }
    void SetValue(double to);
    double Max() const { return max; }
    void SetMax(double to);
    engine::Tween TweenValue(double to, float seconds);

protected:
    bool SetAttribute(std::string_view key, const Value& attribute) override;

private:
    enum class Format { None, Percent, Ratio, Number };

    void Show(double shown);

    double value = 0, max = 100;
    Format format = Format::None;
    engine::Tween glide;
};

}  // namespace gui
