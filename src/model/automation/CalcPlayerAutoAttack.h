#pragma once

#include "tables/BonusType.h"

// Makes the player's hero strike by itself, at the interval that a guild technology grants.
class CalcPlayerAutoAttack {
public:
    void Reset() { *this = {}; }
    void WaitTime(float waitTime) { AutoAttackTick = -waitTime; }

    // The interval is read only when the attacks are first granted.
    void RefreshOpenStatus();
    void RefreshDataByBonusChange(BonusType type);
    void UpdatePerFrame();

    bool isOpen = false;
    double AutoAttackInterval = 0;  // Seconds of world time.

private:
    double AutoAttackTick = 0;
};
