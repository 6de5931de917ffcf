#pragma once

#include <string>
#include <vector>

#include "contracts/GameEnums.h"
#include "core/BigNumber.h"
#include "engine/base/Record.h"
#include "tables/TableEnums.h"

// Rewards on their way from the rules to the player's eyes.

// A granted thing (a piece of equipment, a pet, a food) and how many of it.
struct IdNum {
    int Id = 0;
    int Num = 0;
    RECORD_FIELDS(Id, Num)
};

struct SimpleRewardInfo {
    RewardType type = RewardType::None;
    int id = 0;
    int num = 0;
};

// One line of a gift pack, a code or a box.
struct RewardInfo {
    RewardType type = RewardType::None;
    int value = 0;  // the reward's id, or the identity of a piece of equipment
    int num = 0;
    bool autoUse = false;
    bool signExtra = false;
    std::string desc{};
};

// One thing of a bundle's page, of its own kind.
struct GainLine {
    PropertyType kind = PropertyType::None;
    IdNum thing{};
};

// A gain notice waiting for its pop-up.
struct DataMsgInfo {
    int id = 0;
    PropertyType proType = PropertyType::None;
    int propId = 0;
    BigNumber rewardCount{};
    std::vector<IdNum> RewardList{};
    std::vector<GainLine> lines{};  // a Bundle's things
};

// A drop lying in the battle scene until it is collected.
struct DropIconInfo {
    DropIconType iconType = DropIconType::None;
    DropGoldType dropType = DropGoldType::Normal;
    int dropId = 0;
    BigNumber bigValue{};  // gold
    int intValue = 0;      // anything else
    std::string iconRes{};
};

struct CashPropInfo {
    CashType type = CashType::None;
    double num = 0;  // the new balance
    double change = 0;
};

struct OfflineIncomeInfo {
    int seconds = 0;
    int stageNum = 0;
    BigNumber goldNum{};  // all that is uncollected, earlier absences included
    int dropEquipNum = 0;
};

struct SignInDayInfo {
    int Day = 0;
    int RewardId = 0;
    double RewardNum = 0;
    ::RewardType RewardType = ::RewardType::None;
};

// A fairy's reward, once drawn.
struct FairyRewardInfo {
    int rewardId = 0;
    FairyType type = FairyType::None;
    int intValue = 0;  // by type: a skill, item or talent id, or an amount of diamonds or mana
    BigNumber bigValue{};
    int weight = 0;
    int time = 0;
    int extra = 0;  // the level of a diamond skill
    RECORD_FIELDS(rewardId, type, intValue, bigValue, weight, time, extra)
};

// One line of a talent purchase.
struct TalentAddInfo {
    int talentId = 0;
    int addnum = 0;
};

// How a world-boss fight ended.
struct ChallengeResult {
    int BossIndex = 0;
    bool Success = false;
    BigNumber damage{};
    int rewardDiamond = 0;
    // The boss fell during this fight; a party that only outlasts the timer leaves it standing.
    bool BossBeaten = false;
};
