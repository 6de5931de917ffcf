#pragma once

#include <optional>
#include <string>

#include "app/ui/PopWindow.h"

namespace gui {
class Text;
class TextInput;
}  // namespace gui
class Label_Rule;
class SociatyIcon;

// Founds a guild or, when it is opened with the id of the player's own, edits that. What the player types stays
// there while the game runs, until it has been taken: the founding form's name and description, and the new
// description of the player's own guild.
class SociatySetPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    void Submit();
    void OnEdited();
    void RefreshPrice();

    struct Draft {
        std::string name, desc;
    };
    Draft foundingDraft;
    // The description being rewritten, and for which guild.
    std::optional<std::string> editedDesc;
    std::string editedGuild;
    bool editSent = false;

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
