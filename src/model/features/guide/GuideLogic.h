#pragma once

#include <string>
#include <vector>

#include "contracts/GuideTypes.h"

// The conditions by which the game's functions unlock.
class GuideLogic {
public:
    static bool IsConditionSatisfied(ConditionType condition, const std::vector<std::string>& value);
};
