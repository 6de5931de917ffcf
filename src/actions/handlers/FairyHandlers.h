#pragma once

#include <string>
#include "contracts/GameEnums.h"

// What fairies carry, and what watching a video earns.

struct ActionRecieveFairy {
    struct MessageData {
        FairyRecieveType type;
        int fairyIndex;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionWatchVideoSucceed {
    struct MessageData {
        std::string videoPos;
    };
    static bool TakeAction(const MessageData& request);
};
