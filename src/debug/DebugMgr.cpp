/*
 * Keeps the debug flags and HUD switches in BStorage, and owns two overlays on the GUI root: the
 * button that opens DebugUI and a frame-rate meter. Some flags also take effect at once when they
 * are set. Both overlays are held through weak pointers, which are tested before use.
 */
#include "debug/DebugMgr.h"

#include "contracts/UIEvent.h"
#include "contracts/UiPort.h"
#include "core/BEventMgr.h"
#include "core/BStorage.h"
#include "debug/ActionGM.h"
#include "engine/gui/Gui.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"

namespace {

// A character for each part of the HUD: '1' hides it.
constexpr std::string_view DEBUG_UI_SETTING_STR = "debug_ui_setting";

gui::Component* AddOverlay(std::string_view url) {
    auto* overlay = gui::Create<gui::Component>(url);
    gui::Root::I().AddChild(overlay);
    return overlay;
}

}  // namespace

// The enumerator's name is the storage key, so renaming one loses its saved value.
bool DebugMgr::CheckDebug(DebugType type) { return BStorage::I().getBool(engine::EnumName(type)); }

void DebugMgr::SetDebugValue(DebugType type, bool value) {
    DebugPort::SetDebugValue(type, value);
    if (type == DebugType::OpenProfile) CheckGraphy(value);
    if (type == DebugType::BossUnDead) Calculation::I().BossUnDead = value;
}

bool DebugMgr::CheckDebugUIState(DebugUISettingType type) {
    const std::string hidden = BStorage::I().getString(DEBUG_UI_SETTING_STR);
    // True means shown. A part beyond the end of the string counts as shown: with "01", part 1 is
    // hidden and part 5 is not.
    return size_t(type) >= hidden.size() || hidden[size_t(type)] == '0';
}

void DebugMgr::SetDebugUISetting(DebugUISettingType type, bool hidden) {
    std::string parts = BStorage::I().getString(DEBUG_UI_SETTING_STR);
    // Pads with '0' up to one character per entry and never shortens: "01" with four entries
    // becomes "0100".
    parts.resize(std::max(parts.size(), engine::EnumEntries<DebugUISettingType>().size()), '0');
    parts[size_t(type)] = hidden ? '1' : '0';
    BStorage::I().setString(DEBUG_UI_SETTING_STR, parts);
    BEventMgr::I().dispatchEvent(UIEvent::DebugUISettingChange, type);
}

void DebugMgr::SwitchDebugBtn(bool visible) {
    // The button is made on the first call that wants it visible; later calls only show or hide
    // it.
    if (visible && showsButton && !debugBtn) {
        debugBtn = AddOverlay("ui://00_debug/DebugSwitch");
        debugBtn->SetDraggable();
        debugBtn->OnClick(this, [] { UiPort::I().ShowUI(UIId::DebugUI); });
        CheckGraphy(CheckDebug(DebugType::OpenProfile));
    }
    if (debugBtn) debugBtn->SetVisible(visible);
}

bool DebugMgr::GetDebugBtnState() { return debugBtn && debugBtn->Visible(); }

bool DebugMgr::RunGM(GmType cmd, const std::string& extra) { return ActionGM::TakeAction({cmd, extra}); }

void DebugMgr::CheckGraphy(bool visible) {
    // The old meter goes first, so there is at most one.
    if (frameRate) frameRate->Dispose();
    if (!visible) return;
    gui::Component* meter = AddOverlay("ui://00_debug/FrameRate");
    frameRate = meter;
    // The meter is also passed as the timer's owner, because the callback holds it by bare
    // pointer. A smoothed delta of 0.02 s reads "50 fps  20.0 ms".
    engine::Every(meter, 0.5f, [meter] {
        const float seconds = engine::Time::I().SmoothDelta();
        meter->Child<gui::Text>("title")->SetText(fmt::format("{:.0f} fps  {:.1f} ms", 1 / seconds, seconds * 1000));
    });
}
