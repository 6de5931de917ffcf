#pragma once

#include <map>
#include <string>

#include "contracts/DebugType.h"
#include "engine/gui/Gui.h"

// Picks a developer command, proposes its argument and sends it.
class GmNode : public gui::Component {
public:
    void onCmdChanged();

private:
    void OnConstruct() override;
    void OnBtnSendClick();
    GmType Chosen() const;

    gui::Dropdown* comboCmd = nullptr;
    gui::Dropdown* comboExtra = nullptr;
    gui::TextInput* txtInput = nullptr;
    GmType lastChoice = GmType::None;
    std::map<GmType, std::string> cacheTxts;  // what was last typed for each command
};
