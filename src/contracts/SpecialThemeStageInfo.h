#pragma once

#include <vector>

#include "contracts/StageTypes.h"

struct SpecialThemeMonsterInfo {
    MonsterType monType = MonsterType::None;
    int monId = 0;
    double hpRatio = 1;
};

struct SpecialThemeFloorInfo {
    int floor = 1;
    StageFloorType floorType = StageFloorType::Normal;
    std::vector<SpecialThemeMonsterInfo> monsters;
};

// The layout of an activity's own stage. Handed out by value: the stage may outlive the activity.
struct SpecialThemeStageInfo {
    int themeId = 0;
    std::vector<SpecialThemeFloorInfo> floors;
};
