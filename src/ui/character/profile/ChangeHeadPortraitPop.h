#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"

namespace gui {
class Text;
class TextInput;
}  // namespace gui

// A place in the grid of portraits.
class BtnHeadPortrait : public gui::Button {
public:
    // Null makes it a filler.
    void Show(const HeadPortraitInfo* portrait);

private:
    void OnConstruct() override { OnClick(this, &BtnHeadPortrait::OnChangeChooseIcon); }
    void OnChangeChooseIcon();

    int _curHeadId = 0;
};

// Renames the player and changes their portrait, at most once an hour.
class ChangeHeadPortraitPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void UpdatePerSecond() override { CheckChangeTimer(); }

    void FillGrid();
    void CheckChangeTimer();
    // False, with a tip, for a name that is empty, too long, or holds a character that hides or turns text.
    bool CheckInputText();
    void OnFocusOut();
    void OnChangeIcon();

    gui::TextInput* _txtInput = nullptr;
    // Why the server would refuse the typed name, beside it.
    gui::Text* _nameRefused = nullptr;
    int _curChooseHeadId = 0;
};
