#pragma once

#include <string>

#include "contracts/DebugType.h"
#include "contracts/Port.h"

// The development build's switches. The release game leaves it unwired, so every switch is off but LowQuality, which
// the settings window offers to everyone.
class DebugPort : public Port<DebugPort> {
public:
    virtual bool CheckDebug(DebugType type);
    virtual void SetDebugValue(DebugType type, bool value);
    // Whether that part of the HUD is visible; UIEvent::DebugUISettingChange says when to ask again.
    virtual bool CheckDebugUIState(DebugUISettingType) { return true; }

    // The floating button that opens the debug window.
    virtual void SwitchDebugBtn(bool /*visible*/) {}
    virtual bool GetDebugBtnState() { return false; }

    // Runs a developer command. False where there are none.
    virtual bool RunGM(GmType, const std::string& /*extra*/) { return false; }
};
