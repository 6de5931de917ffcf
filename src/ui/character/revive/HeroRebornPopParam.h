#pragma once

#include "core/BigNumber.h"
#include "core/DateTime.h"

// What a revive would bring.
struct HeroRebornPopParam {
    static HeroRebornPopParam Current();

    BigNumber artifactNum;
    DateTime lastReviveTime;  // MinValue before the first
    int reviveStage = 0;
};
