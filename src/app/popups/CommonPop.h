#pragma once

#include "app/ui/UIWindow.h"

// The gain notice: a card that announces one DataMsgInfo, and closes after a few seconds or at a tap.
class CommonPop : public UIWindow {
    static constexpr int OPENTIME = 3;
    // A tap this soon is the tail of the one that closed the notice before: the gains of a pack come one after
    // another, and a quick double tap would otherwise pass one by unseen.
    static constexpr float DeafSeconds = 0.5f;

    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void Update(float dt) override { shownSeconds += dt; }
    void UpdatePerSecond() override;

    // By a tap, or by itself when its time is up.
    void Dismiss(bool byItself);

    int openTime = 0;
    float shownSeconds = 0;
    bool dismissed = false;
    bool tapDismisses = true;
};
