#pragma once

#include <string>
#include <vector>

#include "contracts/GameEnums.h"
#include "tables/TableEnums.h"

// Records that the rules keep at run time and show to the screens. None is saved.

struct FairyRewardConfig {
    int rewardId = 0;
    FairyType type = FairyType::None;
    std::vector<std::string> strValue{};
    int weight = 0;
    int timeLast = 0;
    bool isVideo = false;
};

struct FairySkillCoolDownInfo {
    FairySkillType type = FairySkillType::None;
    int targetId = 0;
};

struct SuitEquipActiveInfo {
    int equipId = 0;
    bool isActive = false;
};

struct SuitStepPropInfo {
    int step = 0;
    int equipNum = 0;
    float propValue = 0;
};

struct HeroFavorLvInfo {
    int lv = 0;
    int process = 0;
    int max = 0;
};

// A food as listed for one hero.
struct UserFoodInfo {
    int FoodId = 0;
    int FoodNum = 0;
    int Quality = 0;
    std::string Name{};
    std::string Icon{};
    HeroLikeFoodStatus HeroLike = HeroLikeFoodStatus::None;
};
