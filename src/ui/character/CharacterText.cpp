/*
 * Writes one passive skill value as text: the table row gives the symbols on both sides, the
 * skill's type the rounding.
 */
#include "ui/character/CharacterText.h"

#include "app/ui/UICommonFunc.h"
#include "model/characters/CalcHero.h"
#include "tables/HeroTables.h"

std::string PassiveSkillValue(const TablePassiveSkill& row, const HeroSkillUnlockInfo& skill, const BigNumber& value) {
    return UICommonFunc::FormatValueWithSymbol(value, row.ShowSymbolLeft, row.ShowSymbolRight,
                                               UICommonFunc::GetBonusValueRoundNum(skill.skillType));
}
