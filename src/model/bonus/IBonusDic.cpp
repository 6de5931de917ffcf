#include "model/bonus/IBonusDic.h"

#include "tables/TableLogic.h"

BigNumber IBonusDic::GetStatBonus(BonusType type) const {
    const BigNumber& entry = AllBonus[static_cast<int>(type)];
    return entry.Value() <= 0 && TableLogic::IsMultiBonus(type) ? BigNumber(1) : entry;
}

void IBonusDic::AddBonus(BonusType type, const BigNumber& value) {
    // That type marks a suit which grants a skill; its "value" is the skill's id.
    if (type == BonusType::SpecialSkill) return;

    if (!TableLogic::IsMultiBonus(type)) {
        Entry(type) += value;
    } else if (value > 0) {
        Entry(type) = GetStatBonus(type) * value;
    }
}
