#pragma once

#include <string>

#include "core/BigNumber.h"

// Gold and damage as the character screens write them: "1.23K", never "12.4".
inline std::string WholeFigure(const BigNumber& value) { return value.Round().MinifyFormat(); }

struct HeroSkillUnlockInfo;
struct TablePassiveSkill;

// One of a companion's skill's values between its symbols: "x2", "+5%".
std::string PassiveSkillValue(const TablePassiveSkill& row, const HeroSkillUnlockInfo& skill, const BigNumber& value);
