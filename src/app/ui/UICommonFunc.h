#pragma once

#include <span>
#include <string>
#include <string_view>

#include "config/ConfigRecords.h"
#include "contracts/GuildMessages.h"
#include "contracts/ModelRecords.h"
#include "core/BigNumber.h"
#include "core/DateTime.h"
#include "tables/BonusType.h"
#include "tables/TableEnums.h"

namespace gui {
class Image;
class List;
}  // namespace gui
class CalcActiveSkill;
class CalcHero;
class CalcItem;
class CalcSuit;
class CalcTalent;
struct TableActiveSkill;
struct TableItem;

// Texts and icons that many windows share. Every text comes back localised, with its colour tags.
// A `desc` may be a key or a text.
class UICommonFunc {
public:
    // The text of a key, or what is given if it is a text already.
    static std::string TextOf(std::string_view keyOrText);
    static std::string GetColorString(const ConfigColor& color, std::string_view value);

    // Numbers between their unit symbols. "%" on the right multiplies by 100; a roundNum below 0 chooses the digits.
    static std::string FormatValueWithSymbol(BigNumber value, std::string_view symbolLeft, std::string_view symbolRight,
                                             int roundNum = -1, bool isArtifact = false, bool showAdd = false);
    static std::string FormatValueWithSymbol(double value, std::string_view symbolLeft, std::string_view symbolRight,
                                             int roundNum = -1);
    static int GetBonusValueRoundNum(BonusType type);

    static std::string FormatSkillDescribe(const CalcActiveSkill& calcSkill, const TableActiveSkill& skillCfg);
    // Without seconds: the item's own duration.
    static std::string FormatItemDescribe(const CalcItem& calcItem, const TableItem& itemCfg, int seconds = 0);
    static std::string FormatDiamondSkillDesc(const CalcTalent& calcSkill, std::string_view desc,
                                              int fairyRewardLevel = 0);

    // A bonus, and what the next level adds to it if `addition` is above 0.
    static std::string FormatArtifactDescribeText(BonusType bonusType, std::string_view desc, BigNumber value,
                                                  BigNumber addition, std::string_view symbolLeft,
                                                  std::string_view symbolRight);
    static std::string FormatEquipDescribeText(BonusType bonusType, std::string_view desc, BigNumber value,
                                               BigNumber addition, std::string_view symbolLeft,
                                               std::string_view symbolRight);
    static std::string FormatPetPropertyDesc(BonusType bonusType, std::string_view desc, BigNumber value,
                                             BigNumber addition, std::string_view symbolLeft,
                                             std::string_view symbolRight);

    // A suit's steps, with those that are reached in colour. Here `desc` is a text.
    static std::string FormatSuitDesc(std::string_view desc, const CalcSuit& calcSuit, std::string_view symbolLeft,
                                      std::string_view symbolRight);
    static std::string GetsSuitNum(std::span<const SuitStepPropInfo> propInfos, int curStep);
    static std::string GetSuitValue(std::span<const SuitStepPropInfo> propInfos, int curStep,
                                    std::string_view symbolLeft, std::string_view symbolRight);

    // One star for each of the companion's rebirths.
    static void RefreshFriendEvolveLevel(const CalcHero* heroCalcInfo, gui::List* listStar);
    // A reward without a picture leaves the image as it is.
    static void SetRewardIcon(gui::Image* loader, RewardType type, int rewardId);

    // Negative once the cool-down is over; 0 for a player without adverts.
    static double GetAdCdTimeLeft(DateTime startTime, int cdTime);
    static std::string GetUnionJobString(UnionPosition position);
    static std::string ParseChatTime(DateTime dateTime);
};
