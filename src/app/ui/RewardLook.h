#pragma once

#include <string>

#include "tables/TableEnums.h"

// How a reward is named and pictured. Both are empty for a reward whose row is missing.
struct RewardLook {
    // `id` is a row of the kind's own table, or a quality where the kind is "one of that quality".
    static RewardLook Of(RewardType type, int id = 0);

    std::string icon{};
    std::string name{};
    int quality = 0;
    bool suit = false;
};
