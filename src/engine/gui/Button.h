#pragma once

#include "engine/gui/Label.h"

namespace gui {

// A label that sinks when pressed. A check or radio button changes its selection before its click listeners run.
class Button : public Label {
public:
    enum class Mode { Plain, Check, Radio };

    Button();

    bool Selected() const { return selected; }
    // Selecting a radio button clears its radio siblings.
    void SetSelected(bool value);
    // False leaves the selection to the code.
    void SetChangeOnClick(bool value) { changeOnClick = value; }

    // The player has changed the selection.
    void OnChanged(auto* owner, auto callback) { changed.Connect(owner, callback); }
    Signal<> changed;

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    bool CatchesPress() const override { return true; }
    bool HandlePress(bool isHeld) override;
    void HandleClick() override;

private:
    friend class Builder;
    friend class List;

    void Link(Controller& controller, int page);
    void ShowSelected(bool value);

    Controller* state;
    Mode mode = Mode::Plain;
    bool selected = false, held = false, changeOnClick = true;
    float heldScale = 0.95f;
    std::optional<std::string> sound;
    engine::Tween sinking;

    Controller* linked = nullptr;
    int linkedPage = 0;
};

}  // namespace gui
