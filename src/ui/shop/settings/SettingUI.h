#pragma once

#include <vector>

#include "app/ui/PopWindow.h"
#include "engine/gui/Label.h"

// One line or tile of the settings. Its name in the package says what it shows and what its buttons do.
class SettingRow : public gui::Label {
public:
    void Refresh();

private:
    void OnConstruct() override;

    void OnTouch();
    void OnClickBtnCheck();
    void OnStep(bool isNext);
    void ChangeLanguage(bool isNext);
    void SwitchReminders();

    void RefreshMusic();
    void RefreshSound();
    void RefreshPush();
    void RefreshLanguage();
    void RefreshLevelButton();
    void RefreshFPSButton();
    void SetBtnCheckTitle();
    void SetVolume(bool isMusic);
    void SetSwitch(bool on);
    void SetCheck(bool selected, std::string_view titleKey);
};

class SettingUI : public PopWindow {
public:
    void OnLanguageChange() override { Refresh(); }

private:
    void OnInit() override;
    void OnShown() override;
    void Refresh();

    std::vector<SettingRow*> settingRows;
};
