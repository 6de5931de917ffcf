#pragma once

#include "core/BigNumber.h"

// The damage multiplier in force from `level` on.
struct CharatorLevelRatioStruct {
    int level = 0;
    BigNumber ratio;
};

// The milestone a character has reached and the one it works towards; either may be missing.
struct LevelRatioRange {
    const CharatorLevelRatioStruct* curRatio = nullptr;
    const CharatorLevelRatioStruct* nextRatio = nullptr;
};

// The level milestones of the player and the companions, each multiplying all earlier ones of its curve.
class CharatorLogic {
public:
    static void Init();

    // 1 below the first milestone and for an unknown curve.
    static BigNumber GetLevelRatio(int id, int level);
    static const CharatorLevelRatioStruct* GetLevelRatioStruct(int id, int level);
    static LevelRatioRange GetLevelRatioRange(int id, int level);
};
