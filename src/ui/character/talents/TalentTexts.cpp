/*
 * Builds the description of a talent at a given level and the preview of the next one. GetDesc
 * sends special talents, skills and plain bonuses to a formatter each, which fills the numbers
 * into the text from the table. The order of the arguments must fit the placeholders in those
 * texts.
 */
#include "ui/character/talents/TalentTexts.h"

#include "app/ui/UICommonFunc.h"
#include "core/BLocalization.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/Tables.h"

namespace {

std::string Short(double value) { return NumberFormatter::MinifyFormat(value, 3); }
std::string Percent(double ratio) { return Short(ratio * 100) + "%"; }

std::string FormatBonusDesc(const CalcTalent& talent, const std::string& text, int lv) {
    const TableTalent& row = *talent.cfg;
    const BigNumber value = talent.CalcPassiveAttr(lv);
    // Such a text goes out as it is, without passing through Format.
    if (talent.bonusType == BonusType::None) return text;

    // Every whole 100% makes one more floor certain, and the rest is the chance of the next.
    if (talent.bonusType == BonusType::MultiIceWallChance) {
        double chance = value.ToDouble();
        int floors = 2;
        // A value of 2.5 passes twice and ends with floors 4 and chance 0.5. Exactly 1 does not
        // enter the loop, so it reads as the full chance of floor 2 rather than none of floor 3.
        for (; chance > 1; chance -= 1) ++floors;
        return Format(text, UICommonFunc::FormatValueWithSymbol(chance, row.ShowSymbolLeft, "%"), floors);
    }
    return Format(text,
                  UICommonFunc::FormatValueWithSymbol(value, row.ShowSymbolLeft, row.ShowSymbolRight,
                                                      UICommonFunc::GetBonusValueRoundNum(talent.bonusType)),
                  BLocalization::Local(Format("BonusType_Desc_{0}", engine::EnumName(talent.bonusType))));
}

std::string SkillDesc(const CalcTalent& talent, const std::string& text, int lv) {
    const std::string chance = Percent(talent.GetSkillChanceAtLevel(lv));
    const double damage = talent.GetSkillDamageAtLevel(lv);
    switch (talent.skillType) {
        case DiamondSkillType::StarRain:
        case DiamondSkillType::IceWall: return Format(text, chance, Percent(damage));
        case DiamondSkillType::Envenom:
        case DiamondSkillType::Bomb:
            return Format(text, chance, Short(talent.GetSkillRangeAtLevel(lv)), Percent(damage));
        // For Palsy the damage value is a duration, so it gets the word for seconds and no percent
        // sign.
        case DiamondSkillType::Palsy: return Format(text, chance, Short(damage) + " " + BLocalization::Local("Second"));
        default: return {};
    }
}

std::string SpecialDesc(const CalcTalent& talent, const std::string& text, int lv) {
    const BigNumber value = talent.GetSpecialValueAtLv(lv);
    switch (talent.bonusType) {
        case BonusType::TimeSpeedUp: return Format(text, value.ToInt());
        case BonusType::AutoLevelUp:
            // The text takes the share and what it comes to now: 0.25 at a highest stage of 200
            // gives 25 and 50.
            return Format(text, (value * 100.0).Floor().MinifyFormat(3),
                          (value * static_cast<double>(Calculation::I().HistoryStage())).ToInt());
        default: return {};
    }
}

}  // namespace

std::string TalentTexts::GetDesc(const CalcTalent& talent, int lv) {
    const std::string text = talent.cfg->Desc();
    if (talent.IsSpecial()) return SpecialDesc(talent, text, lv);
    return talent.IsSkill() ? SkillDesc(talent, text, lv) : FormatBonusDesc(talent, text, lv);
}

// Here lv is already the next level, not the current one. A special talent repeats its whole
// description; the others list only short lines.
std::string TalentTexts::GetNextDesc(const CalcTalent& talent, int lv) {
    if (talent.IsSpecial()) return GetDesc(talent, lv);

    const TableTalent& row = *talent.cfg;
    std::string lines;
    const auto add = [&](const std::string& line) {
        // Empty lines are left out, so the result has no blank rows and no line break at either
        // end of the list.
        if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
    };
    if (!talent.IsSkill()) {
        for (const std::string& text : {row.Desc1(), row.Desc2(), row.Desc3()}) add(FormatBonusDesc(talent, text, lv));
        return lines;
    }
    const auto addIfChanged = [&](const std::string& text, double (CalcTalent::*valueAt)(int) const, auto word) {
        // A skill's line appears only if its value differs from the level before. If chance and
        // range stay the same and damage rises, only the damage line is left; if nothing changes,
        // the result is empty.
        if ((talent.*valueAt)(lv) != (talent.*valueAt)(lv - 1)) add(Format(text, word((talent.*valueAt)(lv))));
    };
    addIfChanged(row.Desc1(), &CalcTalent::GetSkillChanceAtLevel, Percent);
    addIfChanged(row.Desc2(), &CalcTalent::GetSkillRangeAtLevel, Short);
    addIfChanged(row.Desc3(), &CalcTalent::GetSkillDamageAtLevel,
                 talent.skillType == DiamondSkillType::Palsy ? Short : Percent);
    return lines;
}
