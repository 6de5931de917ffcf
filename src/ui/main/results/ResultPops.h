#pragma once

#include "app/ui/PopWindow.h"

// The flourish at the end of a great boss's stage. It is opened with a bool: true if the boss has fallen.
class ClearancePop : public UIWindow {
    void OnInit() override;
    void OnShown() override;
};

// How a world-boss fight went. Its button is the only way back to the tower.
class ChallengeResultPop : public PopWindow {
    void OnInit() override;
    void OnShown() override;
    bool TouchBack() override { return false; }

    void BackToTower();
};

// The gates that hide a change of scene. Opened with a ChallengeResult, it collects that fight's reward.
class ChangeSceneUI : public UIWindow {
    void OnShown() override;
    bool TouchBack() override { return false; }
};
