#pragma once

#include "contracts/DebugPort.h"
#include "engine/base/Owner.h"

namespace gui {
class Component;
}

// The development build's flags, its switches that hide parts of the HUD, and the floating button that leads to them.
class DebugMgr : public DebugPort, public engine::Owner {
public:
    static DebugMgr& I() { return static_cast<DebugMgr&>(DebugPort::I()); }

    bool CheckDebug(DebugType type) override;
    void SetDebugValue(DebugType type, bool value) override;

    bool CheckDebugUIState(DebugUISettingType type) override;
    void SetDebugUISetting(DebugUISettingType type, bool hidden);

    void SwitchDebugBtn(bool visible) override;
    bool GetDebugBtnState() override;

    bool RunGM(GmType cmd, const std::string& extra) override;

    // A playtest sees the screen as a player would.
    bool showsButton = true;

private:
    void CheckGraphy(bool visible);

    engine::Weak<gui::Component> debugBtn;
    engine::Weak<gui::Component> frameRate;
};
