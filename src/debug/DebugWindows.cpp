/*
 * Two pop-up windows built on the same helper, which turns an enum into a list of check boxes that
 * read and write through DebugMgr. DebugUI holds the flags, the command node, the export of the
 * save and the way back to login; its btn_set_ui button swaps it for DebugVedioSetting.
 * RegisterDebugScreens has to run before either can be shown by its UIId.
 */
#include "debug/DebugWindows.h"

#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "battle/director/GameMgr.h"
#include "config/GameConfig.h"
#include "core/FileHelper.h"
#include "debug/DebugMgr.h"
#include "debug/GmNode.h"
#include "engine/input/Input.h"
#include "platform/Device.h"
#include "playerdata/PlayerUtil.h"

namespace {

// A check box for each of an enum's values from 0 up.
template <class Enum>
void FillSwitches(gui::List& list, auto isOn, auto set) {
    // Negative entries get no box. The row index is cast straight to the enum, so the other values
    // must run from 0 without gaps.
    const auto count =
        std::ranges::count_if(engine::EnumEntries<Enum>(), [](const auto& entry) { return int(entry.value) >= 0; });
    list.Fill<gui::Button>(int(count), gui::List::ByIndex, [&](gui::Button& box, int index) {
        box.SetTitle(engine::EnumName(Enum(index)));
        box.SetSelected(isOn(Enum(index)));
        // The setter is captured by value because the callback outlives this call.
        box.OnChanged(&list, [&box, index, set] { set(Enum(index), box.Selected()); });
    });
}

class DebugUI : public PopWindow {
    void OnInit() override {
        AddButtonEvent("btn_ok", &DebugUI::CloseSelf);
        AddButtonEvent("btn_back_login", &DebugUI::BackToLogin);
        AddButtonEvent("btn_out_put", &DebugUI::Export);
        AddButtonEvent("btn_copy", [this] {
            engine::Input::I().SetClipboard(copyPath);
            UIManager::I().ShowTip("Copied");
        });
        AddButtonEvent("btn_set_ui", [this] {
            UIManager::I().ShowUI(UIId::DebugVedioSetting);
            CloseSelf();
        });
    }

    void OnShown() override {
        // The floating button is hidden while the window is up; OnHideEnd brings it back.
        DebugMgr::I().SwitchDebugBtn(false);
        FillSwitches<DebugType>(
            *Child<gui::List>("list"), [](DebugType flag) { return DebugMgr::I().CheckDebug(flag); },
            [](DebugType flag, bool on) { DebugMgr::I().SetDebugValue(flag, on); });
        RefreshPath();
        // Refreshes the command node on every opening, since what it offers depends on the model's
        // present state.
        Child<GmNode>("gmNode")->onCmdChanged();
    }

    void OnHideEnd() override { DebugMgr::I().SwitchDebugBtn(true); }

    void RefreshPath() {
        // The check also fills copyPath, which the text, the copy button and Export then use. Its
        // result picks the controller's page: 0 for no file, 1 for an existing one.
        GetController("output_path")->SetIndex(ResUtils::CheckFileExist(GameConfig::I().CACHE_FILE, copyPath));
        Child<gui::Text>("txt_file_path")->SetLiteral(copyPath);
    }

    void Export() {
        if (!PlayerUtil::I().OutPutData()) return UIManager::I().ShowTip("The copy cannot be written");
        // The file may have come into being just now, so the path is looked up again before it is
        // shared.
        RefreshPath();
        platform::Device::I().Share(copyPath);
    }

    void BackToLogin() {
        TipMgr::I().Clear();
        PlayerUtil::I().LogoutUser();
        GameMgr::I().Clear();
        UIManager::I().HideAllUI();
        // Loading must be shown last, or HideAllUI would take it away too.
        UIManager::I().ShowUI(UIId::Loading);
    }

    std::string copyPath;
};

class DebugVedioSetting : public PopWindow {
    void OnInit() override { AddButtonEvent("btn_ok", &DebugVedioSetting::CloseSelf); }

    void OnShown() override {
        FillSwitches<DebugUISettingType>(
            *Child<gui::List>("list"), [](DebugUISettingType part) { return !DebugMgr::I().CheckDebugUIState(part); },
            [](DebugUISettingType part, bool hidden) { DebugMgr::I().SetDebugUISetting(part, hidden); });
    }
};

}  // namespace

void RegisterDebugScreens() {
    FGUIConfig::AddWindow<DebugUI>(UIId::DebugUI, "00_debug", "DebugUI");
    FGUIConfig::AddWindow<DebugVedioSetting>(UIId::DebugVedioSetting, "00_debug", "DebugVedioSetting");
    // DebugUI fetches its child as a GmNode, so that component's class is registered along with
    // the windows.
    FGUIConfig::AddComp<GmNode>("00_debug", "GmNode");
}
