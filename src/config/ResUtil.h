/*
 * Keeps one shared set of display strings and colours, reached through ResUtil::I(). The
 * initialisers are the defaults, and ApplySettings can replace each of them by its field name.
 */
#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"

#include <string>
#include <vector>

// Icon addresses and text keys of currencies and rewards.
struct ResUtil : Constants<ResUtil> {
    // Compared exactly with the section names in the settings, so "resutil" would be refused as
    // unknown.
    static constexpr std::string_view Section = "ResUtil";

    std::string GoldRes = "ui://01_common/icon_cash_gold_1";
    std::string DiamondRes = "ui://01_common/icon_diamond";
    std::string DiamondRes2 = "ui://50_resicon/icon_shop_diamond";  // the large one
    std::string DiamondTaskRes = "ui://11_dailytask/icon_diamond";
    // A text key and not an icon address, so it must not be handed to something that loads
    // pictures. The other LanguageKey fields are the same.
    std::string DiamondLanguageKey = "Diamond";
    std::string EquipCashRes = "ui://01_common/icon_equip_point";
    std::string EquipCoinLanguageKey = "EquipCoin";
    std::string CommonEquipRes = "ui://03_main/icon_equip_bag";
    std::string ArtifactPointRes = "ui://50_resicon/icon_item_4";
    std::string ArtifactPointLanguageKey = "06_shop_BoxReward_artifactPoint";
    std::string EggRes = "ui://01_common/icon_egg";
    std::string EggLanguageKey = "05_pop_PetEggReward";
    std::string RandItemRes = "ui://50_resicon/icon_item_rand";
    std::string TalentPointIcon = "ui://01_common/icon_talentpoint";
    std::string FavorGiftRes = "ui://01_common/icon_gift";
    std::string RandomFoodLanguage;  // unused
    std::string SignInRes = "ui://01_common/icon_signIn";
    std::string TaskRes = "ui://01_common/icon_daily";
    std::string SuitPackRes = "ui://01_common/icon_suitpack";
    std::string NextHeroRes = "ui://03_main/icon_next_hero";
    std::string DispatchAddIcon = "ui://15_rewardtask/icon_num_2";
    std::string CompensateIcon = "ui://01_common/icon_compensate";
    std::string HandbookIcon1 = "ui://01_common/icon_story0";     // unused
    std::string HandbookIcon2 = "ui://01_common/icon_story";      // unused
    std::string RewardIcon1 = "ui://01_common/icon_rewardTask0";  // unused
    std::string RewardIcon2 = "ui://01_common/icon_rewardTask";   // unused
    // The three colours have no values of their own here and start from ConfigColor's defaults,
    // with all four channels at 1, which is opaque white.
    ConfigColor ItemValueColor;
    ConfigColor DiamondSkillValueColor;
    ConfigColor DiamondSkillNextLevelColor;

    // ApplySettings finds fields through this list. A new field that is not added here keeps its
    // default, and a setting with its name is refused as unknown.
    RECORD_FIELDS(GoldRes, DiamondRes, DiamondRes2, DiamondTaskRes, DiamondLanguageKey, EquipCashRes,
                  EquipCoinLanguageKey, CommonEquipRes, ArtifactPointRes, ArtifactPointLanguageKey, EggRes,
                  EggLanguageKey, RandItemRes, TalentPointIcon, FavorGiftRes, RandomFoodLanguage, SignInRes, TaskRes,
                  SuitPackRes, NextHeroRes, DispatchAddIcon, CompensateIcon, HandbookIcon1, HandbookIcon2, RewardIcon1,
                  RewardIcon2, ItemValueColor, DiamondSkillValueColor, DiamondSkillNextLevelColor)
};
