#pragma once

#include "engine/gui/Button.h"

namespace gui {

// A button that shows one of several choices and opens a menu of the others.
class Dropdown : public Button {
public:
    // Selects the first. Without values, the labels serve as those.
    void SetItems(std::vector<std::string> newLabels, std::vector<std::string> newValues = {});

    int SelectedIndex() const { return index; }
    void SetSelectedIndex(int to);
    std::string SelectedValue() const;

protected:
    bool SetAttribute(std::string_view key, const Value& value) override;
    void HandleClick() override;
    void OnRemovedFromStage() override { CloseMenu(); }

private:
    void Choose(int chosen);
    void CloseMenu();

    std::vector<std::string> labels, values;
    int index = -1;
    std::string menuUrl;
    Weak<Widget> backdrop;
};

}  // namespace gui
