#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"
#include "tables/TableEnums.h"

class ActiveSkillLogic {
public:
    // The bonus a skill gives while it runs; None for skills that act in another way.
    static BonusType GetPassiveTypeFromSkillType(ActiveSkillType type);
    // What one tap pays under the gold-hand skill, whether or not the skill is running.
    static BigNumber GetTapGold();
};
