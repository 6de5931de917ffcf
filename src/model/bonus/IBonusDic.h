#pragma once

#include <array>

#include "core/BigNumber.h"
#include "tables/BonusType.h"

// One value per bonus type. Contributions to a multiplicative type are factors, and 0 stands for "no factor yet";
// contributions to every other type are summed.
class IBonusDic {
public:
    static constexpr int TypeCount = static_cast<int>(BonusType::ItemDamage) + 1;

    // 1 for a multiplicative type and 0 for an additive one while nothing contributes.
    BigNumber GetStatBonus(BonusType type) const;

    void AddBonus(BonusType type, const BigNumber& value);
    void SetBonus(BonusType type, const BigNumber& value) { Entry(type) = value; }
    void ResetBonus(BonusType type) { Entry(type) = 0; }
    void Reset() { AllBonus.fill(0); }

private:
    BigNumber& Entry(BonusType type) { return AllBonus[static_cast<int>(type)]; }

    std::array<BigNumber, TypeCount> AllBonus{};
};
