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

class CalcActiveSkill;
class CalcItem;

// Save and announce a skill or an item that the model has just started, whether it was paid for or a gift.
namespace action {

void ReportSkillUse(const CalcActiveSkill& skill);
void ReportItemUse(const CalcItem& item);

}  // namespace action
