#pragma once

#include "app/ui/RewardLook.h"
#include "app/widgets/CommonRewardIcon.h"

// A reward's icon on the tile of its quality.
class RewardTile : public CommonRewardIcon {
public:
    void Show(const RewardLook& look) {
        SetIcon(look.icon);
        SetQuality(look.quality, look.suit);
    }
};
