#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"

// The three ways in which the formulas read a combined bonus.

BigNumber StatBonus(BonusType type);

// For chances, times and shares, which never outgrow a double.
inline double StatBonusValue(BonusType type) { return StatBonus(type).ToDouble(); }

// For multipliers that may raise a number but never lower it.
inline BigNumber StatBonusFactor(BonusType type) { return BigNumber::Max(StatBonus(type), 1); }
