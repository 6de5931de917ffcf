#pragma once

#include <string>
#include <vector>

#include "contracts/GuideTypes.h"

// The conditions by which the game's functions unlock.
class GuideLogic {
public:
    static bool IsConditionSatisfied(ConditionType condition, const std::vector<std::string>& value);
    // The party stands on that stage, beyond that floor. Floor 0 means the whole stage, so it is never passed there.
    static bool IsPastFloor(int stage, int floor);
    // The party stands above that stage, or on it beyond that floor: where the table gives up on a step. Stage 0 is
    // never left behind.
    static bool IsBeyond(int stage, int floor);
};
