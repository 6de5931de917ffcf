#pragma once

// Skills bought with gold, and the consumable items.

struct ActionSkillUnlock {
    struct MessageData {
        int skillId;
        int heroId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionSkillUpgrade {
    struct MessageData {
        int skillId;
        int addLevel;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionUseSkill {
    struct MessageData {
        int skillId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionUseItem {
    struct MessageData {
        int itemId;
    };
    static bool TakeAction(const MessageData& request);
};
