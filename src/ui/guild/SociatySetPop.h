#pragma once

#include "app/ui/PopWindow.h"

namespace gui {
class Text;
class TextInput;
}  // namespace gui
class Label_Rule;
class SociatyIcon;

// Founds a guild or, when it is opened with the id of the player's own, edits that.
class SociatySetPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void Submit();

    SociatyIcon* emblem = nullptr;
    gui::TextInput *nameInput = nullptr, *descInput = nullptr;
    // Why the server would refuse what the field holds, beside it.
    gui::Text *nameRefused = nullptr, *descRefused = nullptr;
    Label_Rule *stageRule = nullptr, *kickRule = nullptr;
    bool founding = false;
};

// Picks an emblem. It is opened with the present one's id, and answers with an id only if the player confirms.
class SociatyHeadPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void Confirm();
};
