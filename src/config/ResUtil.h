#pragma once

#include "config/ConfigRecords.h"
#include "config/Constants.h"

#include <string>
#include <vector>

// Icon addresses and text keys of currencies and rewards.
struct ResUtil : Constants<ResUtil> {
    static constexpr std::string_view Section = "ResUtil";

    std::string GoldRes = "ui://01_common/icon_cash_gold_1";        // gold icon
    std::string DiamondRes = "ui://01_common/icon_diamond";         // diamond icon
    std::string DiamondRes2 = "ui://50_resicon/icon_shop_diamond";  // large diamond icon
    std::string DiamondTaskRes = "ui://11_dailytask/icon_diamond";  // diamond icon of task rewards
    std::string DiamondLanguageKey = "Diamond";                     // text key of the diamond's name
    std::string EquipCashRes = "ui://01_common/icon_equip_point";   // equipment coin icon
    std::string EquipCoinLanguageKey = "EquipCoin";                 // text key of the equipment coin's name
    std::string CommonEquipRes = "ui://03_main/icon_equip_bag";     // icon of an unspecified equipment reward
    std::string ArtifactPointRes = "ui://50_resicon/icon_item_4";   // artifact point icon
    // Text key of the artifact point's name.
    std::string ArtifactPointLanguageKey = "06_shop_BoxReward_artifactPoint";
    std::string EggRes = "ui://01_common/icon_egg";                   // pet egg icon
    std::string EggLanguageKey = "05_pop_PetEggReward";               // text key of the pet egg's name
    std::string RandItemRes = "ui://50_resicon/icon_item_rand";       // icon of a random item
    std::string TalentPointIcon = "ui://01_common/icon_talentpoint";  // talent point icon
    std::string FavorGiftRes = "ui://01_common/icon_gift";            // icon of a favour gift (food)
    std::string RandomFoodLanguage;                                   // unused
    std::string SignInRes = "ui://01_common/icon_signIn";             // sign-in icon
    std::string TaskRes = "ui://01_common/icon_daily";                // daily task icon
    std::string SuitPackRes = "ui://01_common/icon_suitpack";         // suit offer icon
    std::string NextHeroRes = "ui://03_main/icon_next_hero";          // icon of the next hero to hire
    std::string DispatchAddIcon = "ui://15_rewardtask/icon_num_2";    // icon of an empty dispatch slot
    std::string CompensateIcon = "ui://01_common/icon_compensate";    // update compensation icon
    std::string HandbookIcon1 = "ui://01_common/icon_story0";         // unused
    std::string HandbookIcon2 = "ui://01_common/icon_story";          // unused
    std::string RewardIcon1 = "ui://01_common/icon_rewardTask0";      // unused
    std::string RewardIcon2 = "ui://01_common/icon_rewardTask";       // unused
    ConfigColor ItemValueColor;                                       // colour of item values in texts
    ConfigColor DiamondSkillValueColor;                               // colour of diamond skill values
    // Colour of a diamond skill's next-level value.
    ConfigColor DiamondSkillNextLevelColor;

    RECORD_FIELDS(GoldRes, DiamondRes, DiamondRes2, DiamondTaskRes, DiamondLanguageKey, EquipCashRes,
                  EquipCoinLanguageKey, CommonEquipRes, ArtifactPointRes, ArtifactPointLanguageKey, EggRes,
                  EggLanguageKey, RandItemRes, TalentPointIcon, FavorGiftRes, RandomFoodLanguage, SignInRes, TaskRes,
                  SuitPackRes, NextHeroRes, DispatchAddIcon, CompensateIcon, HandbookIcon1, HandbookIcon2, RewardIcon1,
                  RewardIcon2, ItemValueColor, DiamondSkillValueColor, DiamondSkillNextLevelColor)
};
