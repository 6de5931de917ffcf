/*
 * Builds the tagged texts that windows show for bonuses, skills, items, suits and times, and fills
 * a few shared icons and lists. Bonus values run through FormatValueWithSymbol, which scales
 * percentages, picks the digits and sets the symbols around the number; the methods for artifacts,
 * equipment and pets then add the gain of the next level and the description. Nothing is stored
 * here: the texts are built from the arguments and from the model, configuration and localisation
 * singletons, so a text shows the values of the moment it was made.
 */
#include "app/ui/UICommonFunc.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/ui/RewardLook.h"
#include "config/CalcUtil.h"
#include "config/ResUtil.h"
#include "contracts/OnlinePort.h"
#include "core/BLocalization.h"
#include "core/Math.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "engine/gui/Image.h"
#include "engine/gui/List.h"
#include "model/Calculation.h"
#include "model/characters/CalcHero.h"
#include "model/features/items/CalcItem.h"
#include "model/features/skills/CalcActiveSkill.h"
#include "model/features/suits/CalcSuit.h"
#include "model/features/talents/CalcTalent.h"
#include "model/stage/StageLogic.h"
#include "online/guild/ChatMgr.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"
#include "tables/HeroTables.h"

namespace {

std::string Short(double value) { return NumberFormatter::MinifyFormat(value); }
std::string Duration(double seconds) { return NumberFormatter::ConvertTimeToString(seconds); }
std::string ItemValue(std::string_view text) { return UICommonFunc::GetColorString(ResUtil::I().ItemValueColor, text); }
// The setting is put in front as it stands, so it has to hold a whole opening tag that [/color]
// can close.
std::string Reached(const std::string& text) { return CalcUtil::I().PetAdditionColor + text + "[/color]"; }

// The tables write "no symbol" as a 0.
std::string RightSymbol(std::string_view symbol) { return std::string(symbol == "0" ? "" : symbol); }
// Trimmed first, so a symbol written with a space, as " %", scales the value too.
bool IsPercent(std::string_view symbol) { return Strings::Trim(symbol) == "%"; }

// Adds a space only where both parts have text and neither brings one to the join, so an empty
// description leaves no trailing space.
std::string Spaced(const std::string& first, const std::string& second) {
    const bool apart = first.empty() || second.empty() || first.back() == ' ' || second.front() == ' ';
    return first + (apart ? "" : " ") + second;
}

// Small numbers need more digits to show at all.
int DigitsFor(const auto& value) { return value < 0.001 ? 5 : value < 0.01 ? 4 : 3; }

// A multiplier is read by how far it stands above 1, so its digits follow its fraction: x1.001 must not read x1.
int MultiplierDigits(BigNumber value) {
    // For 1.005 the fraction is 0.005, which takes 4 digits. A whole value such as 2 has a
    // fraction of 0, which DigitsFor would treat as tiny and give 5, hence the separate test.
    const double fraction = (value - value.Floor()).ToDouble();
    return NumberFormatter::Almost(fraction, 0) ? 3 : DigitsFor(fraction);
}

std::string ValueAndAddition(BonusType type, BigNumber value, BigNumber addition, std::string_view left,
                             std::string_view right) {
    const auto number = [&](BigNumber amount) {
        return UICommonFunc::FormatValueWithSymbol(amount, left, right, UICommonFunc::GetBonusValueRoundNum(type));
    };
    // Where the digits are left open, each number picks its own: without symbols, a value of 0.5
    // takes 3 digits and its addition of 0.005 takes 4.
    return number(value) + (addition > 0 ? BLocalization::Local("Addition", number(addition)) : "");
}

}  // namespace

std::string UICommonFunc::TextOf(std::string_view keyOrText) {
    // An unknown key cannot be told from a text, so it comes back unchanged and shows on screen as
    // it is.
    return BLocalization::HasKey(keyOrText) ? BLocalization::Local(keyOrText) : std::string(keyOrText);
}

std::string UICommonFunc::GetColorString(const ConfigColor& color, std::string_view value) {
    // The clamp keeps each channel at two hex digits: a share of 1.2 would otherwise give 306,
    // which is 132 in hex, and the colour code would be one digit too long.
    const auto byte = [](float share) { return Math::RoundToInt(std::clamp(share, 0.f, 1.f) * 255); };
    return fmt::format("<font color=\"#{:02X}{:02X}{:02X}\">{}</font>", byte(color.r), byte(color.g), byte(color.b),
                       value);
}

// The -1 is no digit count: it leaves the choice to FormatValueWithSymbol, which looks at the
// value.
int UICommonFunc::GetBonusValueRoundNum(BonusType type) { return type == BonusType::TapDamageFromDPS ? 6 : -1; }

std::string UICommonFunc::FormatValueWithSymbol(BigNumber value, std::string_view symbolLeft,
                                                std::string_view symbolRight, int roundNum, bool isArtifact,
                                                bool showAdd) {
    // Scaling comes before the digits are chosen, so they suit the number as shown: 0.005 with "%"
    // becomes 0.5 and takes 3 digits, not 4.
    if (IsPercent(symbolRight)) value *= 100;
    const std::string left(symbolLeft);
    if (roundNum < 0) roundNum = Strings::Trim(left) == "x" ? MultiplierDigits(value) : DigitsFor(value);
    const std::string number = value.MinifyFormat(roundNum);
    // An artifact's multiplier carries its "x" behind the number, with a plus in front if showAdd
    // is set. Outside this branch showAdd has no effect.
    if (isArtifact && Strings::Trim(left) == "x")
        return (showAdd ? "+" : "") + number + left + RightSymbol(symbolRight);
    return left + number + RightSymbol(symbolRight);
}

std::string UICommonFunc::FormatValueWithSymbol(double value, std::string_view symbolLeft, std::string_view symbolRight,
                                                int roundNum) {
    if (IsPercent(symbolRight)) value *= 100;
    if (roundNum < 0) {
        // This overload goes by the fraction whatever the left symbol is: 12.005 takes 4 digits
        // here, but 3 in the BigNumber overload unless an "x" stands on its left. Floor rounds
        // down, so the fraction of a negative value is not negative either: -0.25 gives 0.75.
        const double fraction = value - std::floor(value);
        roundNum = NumberFormatter::Almost(fraction, 0) ? 3 : DigitsFor(fraction);
    }
    return std::string(symbolLeft) + NumberFormatter::MinifyFormat(value, roundNum) + RightSymbol(symbolRight);
}

std::string UICommonFunc::FormatSkillDescribe(const CalcActiveSkill& calcSkill, const TableActiveSkill& skillCfg) {
    // A crit chance is kept as a share and shown as a percentage, so 0.25 becomes 25; other skill
    // values are shown as they are.
    const BigNumber value = calcSkill.skillValue * (calcSkill.skillType == ActiveSkillType::CritChance ? 100 : 1);
    return Format(skillCfg.Desc1(), value.MinifyFormat(), Duration(calcSkill.activeTime));
}

std::string UICommonFunc::FormatItemDescribe(const CalcItem& calcItem, const TableItem& itemCfg, int seconds) {
    const auto& calc = Calculation::I();
    const std::string text = itemCfg.Desc();
    const std::string time = ItemValue(Duration(seconds > 0 ? seconds : calcItem.cfgTime));
    // The order of the arguments is tied to the item's text: the first fills {0}, the second {1}.
    // Gold rain and revive pass no time, so there {0} is an amount. A new item type needs its own
    // case, or its placeholders stay unfilled.
    switch (calcItem.itemType) {
        case ItemType::GoldRain: return Format(text, ItemValue(calc.GetGoldRainValue().MinifyFormat()));
        case ItemType::AutoTap: return Format(text, time, ItemValue(std::to_string(calc.GetAutoTapCountPerSecond())));
        case ItemType::Mp: return Format(text, time, ItemValue(Short(calcItem.cfgValue * 100)));
        case ItemType::Revive:
            // The second number is the uses left, one for each price in the list: with 5 prices
            // and 2 uses it shows 3.
            return Format(text, ItemValue(calc.CurrentReviveReward().MinifyFormat()),
                          ItemValue(std::to_string(std::ssize(calcItem.cfgPrice) - calcItem.itemUseCount)));
        case ItemType::Speed:
        case ItemType::Damage: return Format(text, time, ItemValue(Format("{0:0.#}", calcItem.cfgValue)));
        default: return text;
    }
}

std::string UICommonFunc::FormatDiamondSkillDesc(const CalcTalent& calcSkill, std::string_view desc,
                                                 int fairyRewardLevel) {
    const auto colored = [](const std::string& text) {
        return GetColorString(ResUtil::I().DiamondSkillValueColor, text);
    };
    // Never below 1, so a skill at level 0 is described by its first level. A fairy reward can
    // raise the level but not lower it: 3 with a reward of 5 reads as 5, and 5 with a reward of 3
    // stays 5.
    const int level = std::max({calcSkill.currentLevel, 1, fairyRewardLevel});
    const std::string text = Strings::Replace(TextOf(desc), "REPLACECOLOR", "4f8707");
    const std::string chance = colored(Short(calcSkill.GetSkillChanceAtLevel(level) * 100) + "%");
    const double damage = calcSkill.GetSkillDamageAtLevel(level);
    switch (calcSkill.skillType) {
        case DiamondSkillType::StarRain:
        case DiamondSkillType::IceWall:
        case DiamondSkillType::Envenom:
        case DiamondSkillType::Bomb:
            return Format(text, chance, colored(Short(calcSkill.GetSkillRangeAtLevel(level))),
                          colored(Short(damage * 100) + "%"));
        // Here the damage figure is a length of time, so it takes the unit of seconds and is not
        // multiplied by 100, and the range is not shown.
        case DiamondSkillType::Palsy: return Format(text, chance, colored(Short(damage) + BGlobalString::Second()));
        default: return {};
    }
}

std::string UICommonFunc::FormatArtifactDescribeText(BonusType bonusType, std::string_view desc, BigNumber value,
                                                     BigNumber addition, std::string_view symbolLeft,
                                                     std::string_view symbolRight) {
    const int digits = GetBonusValueRoundNum(bonusType);
    // That bonus is a stage, which the player knows by its gold.
    const bool asGold = bonusType == BonusType::AutoLevelUp;
    const auto goldAt = [](BigNumber stage) { return StageLogic::GetStageBaseGold(stage.ToInt()); };

    std::string text =
        FormatValueWithSymbol(asGold ? goldAt(value).Round() : value, symbolLeft, symbolRight, digits, true);
    if (addition > 0) {
        // A gain in gold is the difference between two stages, not the gold of the added stages: a
        // value of 10 and an addition of 5 show the gold at 15 less the gold at 10. Other gains
        // keep the bonus's own symbols, and a multiplier gets its plus through showAdd.
        text += BLocalization::Local(
            "Addition", asGold
                            ? FormatValueWithSymbol((goldAt(value + addition) - goldAt(value)).Floor(), "+", "", digits)
                            : FormatValueWithSymbol(addition, symbolLeft, symbolRight, digits, true, true));
    }
    return Spaced(text, TextOf(desc));
}

std::string UICommonFunc::FormatEquipDescribeText(BonusType bonusType, std::string_view desc, BigNumber value,
                                                  BigNumber addition, std::string_view symbolLeft,
                                                  std::string_view symbolRight) {
    // The description leads and the value follows, the reverse of an artifact's text.
    return Spaced(TextOf(desc), ValueAndAddition(bonusType, value, addition, symbolLeft, symbolRight));
}

std::string UICommonFunc::FormatPetPropertyDesc(BonusType bonusType, std::string_view desc, BigNumber value,
                                                BigNumber addition, std::string_view symbolLeft,
                                                std::string_view symbolRight) {
    // One colour tag spans the value and its addition together, while the description stays
    // outside it.
    return Reached(ValueAndAddition(bonusType, value, addition, symbolLeft, symbolRight)) + " " + TextOf(desc);
}

std::string UICommonFunc::FormatSuitDesc(std::string_view desc, const CalcSuit& calcSuit, std::string_view symbolLeft,
                                         std::string_view symbolRight) {
    return std::string(desc) + GetsSuitNum(calcSuit.cfgStepInfo, calcSuit.curActiveStep) +
           GetSuitValue(calcSuit.cfgStepInfo, calcSuit.curActiveStep, symbolLeft, symbolRight);
}

std::string UICommonFunc::GetsSuitNum(std::span<const SuitStepPropInfo> propInfos, int curStep) {
    const int count = static_cast<int>(propInfos.size());
    // A suit with a single step shows no piece counts, only its value.
    if (count < 2) return {};
    std::string text;
    for (int i = 0; i < count; ++i) {
        // curStep is the number of steps reached, so the indexes below it are coloured. Steps of
        // 2, 4 and 6 pieces with curStep 2 read "(2 /4 / 6) ", with the first two in colour. The
        // space at the end parts the counts from the values that FormatSuitDesc appends.
        const bool reached = i < curStep, last = i == count - 1;
        const char* before = i == 0 ? "(" : reached && !last ? "/" : "/ ";
        const std::string step = fmt::format("{}{}{}", before, propInfos[i].equipNum, last ? ")" : "");
        text += (reached ? Reached(step) : step) + " ";
    }
    return text;
}

std::string UICommonFunc::GetSuitValue(std::span<const SuitStepPropInfo> propInfos, int curStep,
                                       std::string_view symbolLeft, std::string_view symbolRight) {
    std::string text;
    for (int i = 0; i < std::ssize(propInfos); ++i) {
        // Making it a double picks the overload that goes by the fraction. Values of 0.25 and 0.5
        // with "%" read as 25% and /50%, and the slash takes the colour of the step it leads.
        const std::string step =
            (i == 0 ? "" : "/") + FormatValueWithSymbol(double{propInfos[i].propValue}, symbolLeft, symbolRight);
        text += (i < curStep ? Reached(step) : step) + " ";
    }
    return text;
}

void UICommonFunc::RefreshFriendEvolveLevel(const CalcHero* heroCalcInfo, gui::List* listStar) {
    // Without a hero the count is set to 0 rather than left alone, so a reused list does not keep
    // the stars of the one before.
    if (listStar) listStar->SetItemCount(heroCalcInfo ? heroCalcInfo->rebornLevel : 0);
}

void UICommonFunc::SetRewardIcon(gui::Image* loader, RewardType type, int rewardId) {
    // The loader is not tested for null, unlike the list above, so a caller must pass one whenever
    // the reward has a picture.
    if (const RewardLook look = RewardLook::Of(type, rewardId); !look.icon.empty()) loader->SetSource(look.icon);
}

double UICommonFunc::GetAdCdTimeLeft(DateTime startTime, int cdTime) {
    // With a cdTime of 60, a start 45 seconds ago leaves 15, and one 90 seconds ago gives -30, so
    // callers should test for 0 or less.
    return PlayerUtil::I().NoAds() ? 0 : cdTime - TimeUtil::GetDiffSeconds(startTime);
}

std::string UICommonFunc::GetUnionJobString(UnionPosition position) { return UnionJobString(position); }

std::string UICommonFunc::ParseChatTime(DateTime dateTime) {
    constexpr int hour = 60, day = 24 * hour;
    // The cast drops the part of a minute, and the divisions below drop theirs: 1500 minutes read
    // as 1 day, 150 as 2 hours. The largest unit has to be tested first, since 1500 would pass the
    // hour test too. Under 5 minutes, or with a time ahead of the clock, the message counts as
    // just sent.
    const auto minutes = static_cast<int64_t>((OnlinePort::I().Time() - dateTime).TotalSeconds() / 60);
    if (minutes >= day) return BLocalization::Local("19_sociaty_NodeChat_daysAgo", minutes / day);
    if (minutes >= hour) return BLocalization::Local("19_sociaty_NodeChat_hoursAgo", minutes / hour);
    if (minutes >= 5) return BLocalization::Local("19_sociaty_NodeChat_minuAgo", minutes);
    return BLocalization::Local("19_sociaty_NodeChat_now");
}
