#pragma once

#include "app/ui/PopWindow.h"

// Hands over the gold earned while the player was away. It pays however it is closed.
class IdleCashPop : public PopWindow {
public:
    // Also for a second absence while the window is open.
    void UpdateInfo(const IdleCashPopParam& info);
    bool TouchBack() override { return false; }

protected:
    void OnInit() override;
    void OnShown() override;
    void OnHideEnd() override;

private:
    void OnWarchSuc();
    void OnClickCollect();
    void ReceiveReward();

    BigNumber gold;
    bool isReceiveReward = false, isWatchAd = false;
    engine::Tween rolling;
};
