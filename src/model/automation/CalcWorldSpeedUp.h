#pragma once

#include "tables/BonusType.h"

// How fast the battle runs, from the speed item and the speed talent.
class CalcWorldSpeedUp {
public:
    void Reset() { *this = {}; }
    void SetOpenStatus(bool state) { isOpen = state; }

    double GetTalentSpeed() const;
    double CalcWorldSpeed() const;

    void UpdateStats();
    // Announces the speed when it has changed.
    void RefreshWorldSpeed();
    void RefreshDataByBonusChange(BonusType type);

    bool isOpen = false;
    int stageLimit = 0;  // The last stage on which the talent works.
    double curSpeed = 1;
};
