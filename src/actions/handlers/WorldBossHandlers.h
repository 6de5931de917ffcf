/*
 * Declares three requests, each pairing a plain MessageData struct with a static TakeAction that
 * takes it by const reference and returns a bool, so a caller needs no instance.
 */
#pragma once

#include "contracts/RewardRecords.h"

// Entering and settling world-boss fights. Their window checks attempts and milestones.

struct ActionChallengeBoss {
    struct MessageData {
        int activityId;
        int bossIndex;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionGetBossReward {
    struct MessageData {
        ChallengeResult result;
        bool saveCache;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionGetWorldReward {
    struct MessageData {
        int activityId;
        int index;
    };
    static bool TakeAction(const MessageData& request);
};
