#pragma once

#include "app/ui/UIWindow.h"

// The gain notice: a card that announces one DataMsgInfo, and closes after a few seconds or at a tap.
class CommonPop : public UIWindow {
    static constexpr int OPENTIME = 3;

    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void UpdatePerSecond() override;

    // By a tap, or by itself when its time is up.
    void Dismiss(bool byItself);

    int openTime = 0;
    bool dismissed = false;
};
