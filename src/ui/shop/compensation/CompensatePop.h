#pragma once

#include "app/ui/PopWindow.h"

struct TableUpdateCompensation;

// The gift that comes with a version of the game. Its letter must be looked at for a moment before it can be taken.
class CompensatePop : public PopWindow {
    static constexpr int ShowTime = 5;

    void OnInit() override;
    void OnShown() override;
    void UpdatePerSecond() override;
    void SetInfo();
    void RefreshBtnState();

    const TableUpdateCompensation* _rewardCfg = nullptr;
    int _timer = 0;
    bool _answered = false;  // whatever the answer, this showing asks only once
};
