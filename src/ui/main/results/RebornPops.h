#pragma once

#include <span>

#include "app/ui/UIWindow.h"

class SpineView;

// A notice that may follow the revive's animation.
struct RebornQueueInfo {
    PropertyType msgType;
    UIId uIId;
};

// The revive's animation. Behind it, it enters the map of the GameSceneParam that it is opened with.
class RebornEffectUI : public UIWindow {
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    bool TouchBack() override { return false; }

    void OnActComplete();
    static void ShowNotices(std::span<const RebornQueueInfo> queue);

    SpineView* spine = nullptr;
    size_t actIndex = 0;
};

// The relics that a revive has brought. As it closes, they fly to their tab.
class RebornPop : public UIWindow {
    static constexpr int ShowTime = 2;

    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;
    void UpdatePerSecond() override;

    // By a tap, or by itself when its time is up.
    void Dismiss(bool byItself);

    int openTime = 0;
};
