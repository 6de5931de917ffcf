#pragma once

#include "app/ui/PopWindow.h"

class CalcActivityLuckyBag;
class SpineView;

// The boss tab: the activity's boss showing off, and how often it has been beaten today.
class LuckyBagNode1 : public gui::Component {
public:
    void RefreshInfo(const CalcActivityLuckyBag& activity);
    void UpdatePerSecond();

private:
    static constexpr int OnePlayTime = 5;

    void OnConstruct() override;
    void ChangeAniIndex();

    SpineView* figure = nullptr;
    size_t _curAniIndex = 0;
    int _timer = 0;
};

// The lucky-bag activity that is on. Should it end meanwhile, the window says so and keeps what it shows.
class LuckyBagActivityPop : public PopWindow {
    enum Tab { BossTab, BagTab };

    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override;

    void RefreshInfo();
    void RefreshTimer();
    std::string TimerText() const;
};
