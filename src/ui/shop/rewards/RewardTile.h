#pragma once

#include <string>

#include "app/widgets/CommonRewardIcon.h"

// How a reward is named and pictured. Both are empty for a reward whose row is missing.
struct RewardLook {
    // `id` is a row of the kind's own table, or a quality where the kind is "one of that quality".
    static RewardLook Of(RewardType type, int id = 0);

    std::string icon{};
    std::string name{};
    int quality = 0;
    bool suit = false;
};

// A reward's icon on the tile of its quality.
class RewardTile : public CommonRewardIcon {
public:
    void Show(const RewardLook& look);
};
