/*
 * Declares the handlers for talents and diamond skills; each returns true when the request was
 * carried out.
 */
#pragma once

#include <vector>
#include "contracts/RewardRecords.h"

// Talents, and the diamond skills that came before them.

struct ActionTalentUp {
    struct MessageData {
        // Each entry names a talent and the number of levels to add, at least 1. A talent may
        // appear once.
        std::vector<TalentAddInfo> list;
    };
    static bool TakeAction(const MessageData& request);
};

// For a talent that is still locked; one already unlocked is refused.
struct ActionTalentSpecialUnlock {
    struct MessageData {
        int id;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionTalentOnOff {
    struct MessageData {
        int talentId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionTalentReset {
    static bool TakeAction();
};

// Marks a skill as seen, without paying or unlocking.
struct ActionDiamondSkillLook {
    struct MessageData {
        int skillId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionDiamondSkillUnlock {
    struct MessageData {
        int skillId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionDiamondSkillUpgrade {
    struct MessageData {
        int skillId;
    };
    static bool TakeAction(const MessageData& request);
};
