#pragma once

#include "app/ui/UIWindow.h"
#include "online/services/Analytics.h"

namespace gui {
class ProgressBar;
}

enum class LoadingStep {
    None,
    StartLoadSource,
    WaitingLoadResource,
    StartLogin,
    WaitingLogin,
    StartEnterGame,
    WaitingEnterGame,
    AllEnd
};

// The title screen. Behind its bar it loads the tables, logs the player in and builds the battle; then it gives way to
// the main window, or to the comic for a new player.
class LoadingUI : public UIWindow {
    // The bar's speeds, in per cent a second.
    static constexpr int SPEED_SLOW = 10, SPEED_NORMAL = 30, SPEED_FAST = 50, SPEED_MAX = 100;

    void OnInit() override;
    void OnShown() override;
    void Update(float dt) override;
    void OnHideEnd() override;

    void ShowCast();
    void Stop(const std::string& reason);
    void GoTo(LoadingStep step, int barSpeed);

    void LoadingCallBack();
    void DoLogin();
    void OnClickLogin();
    void OnNetLoginBack(const std::any& result);
    void StartLoadGame();
    void EnterGameCallBack();
    void OnAllEnd();
    void CheckNoticePermission();
    void TryEnterGame();

    void ProcessTips(float dt);
    void ShowNextTip();
    void LogEvent(LoadingLogType type) const;

    gui::ProgressBar* _bar = nullptr;
    LoadingStep _step = LoadingStep::None;
    int _timeSpeed = SPEED_SLOW;

    size_t _curGroupIdx = 0, _curTipIdx = 0;
    float _tipTime = 0, _tipTotalTime = 0;

    bool firstStart = true;  // a return to the login reports nothing
};
