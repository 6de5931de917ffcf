#pragma once

#include "engine/base/Record.h"
#include "tables/FieldRule.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Timed activities, the world boss and guilds. Dates are read with DateTime::Parse.

// A timed activity.
struct TableActivity {
    static constexpr std::string_view TableName = "TableActivity";

    int ActivityId = 0;
    std::string ActivityType;  // an ActivityType name
    std::string Etc;
    int Open = 0;  // 0 switches it off
    std::string StartTime;
    int Duration = 0;       // seconds
    int PreDuration = 0;    // announced this long before
    int CloseDuration = 0;  // rewards wait this long after
    std::string ActivityIcon;

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, ActivityType, Etc, Open, StartTime, Duration, PreDuration, CloseDuration, ActivityIcon)
};

// The settings of a lucky-bag activity.
struct TableLuckyBagMonster {
    static constexpr std::string_view TableName = "TableLuckyBagMonster";

    int ActivityId = 0;
    std::string SubType;  // a SubActivityLuckyBagType name
    std::string Name1;    // unused
    float Chance = 0;
    int DropCount = 0;
    int DailyLimit = 0;
    int DoorId = 0;  // a monster
    int ThemeId = 0;
    TextKey Name;
    TextKey Title;
    TextKey Desc;
    TextKey PreDesc;
    std::string ActivityBg1;
    std::string ActivityBg2;
    std::string ActivityIcon;
    TextKey ActivityCashName;

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, SubType, Name1, Chance, DropCount, DailyLimit, DoorId, ThemeId, Name, Title, Desc,
                  PreDesc, ActivityBg1, ActivityBg2, ActivityIcon, ActivityCashName)
};

// A reward on the lucky-bag progress bar.
struct TableLuckyBugReward {
    static constexpr std::string_view TableName = "TableLuckyBugReward";

    int ActivityId = 0;
    int RewardIndex = 0;
    int Progress = 0;        // coins needed
    std::string RewardType;  // a RewardType name
    int RewardId = 0;
    int RewardCount = 0;

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, RewardIndex, Progress, RewardType, RewardId, RewardCount)
};

// A world-boss event.
struct TableWorldActivity {
    static constexpr std::string_view TableName = "TableWorldActivity";

    int ActivityId = 0;
    int ThemeId = 0;
    int Open = 0;  // unused
    std::string StartTime;
    int PreDuration = 0;     // announced this long before
    int CloseDuration = 0;   // rewards wait this long after
    int Duration = 0;        // seconds
    int BossTime = 0;        // seconds that each boss stays
    int DailyLimit = 0;      // unused
    std::string RewardType;  // unused
    int SuccessData = 0;
    int FailedData = 0;
    std::string ActivityIcon;

    int Key() const { return ActivityId; }
    // The server serves the calendar from these. Across rows (tables/TableMeaning.cpp): the events come in the order
    // of their dates, and one is over, rewards and all, before the next is announced.
    RULED_FIELDS((ActivityId, rule::Id()), (ThemeId, rule::Reference()), (Open, rule::Switch()),
                 (StartTime, rule::Date()), (PreDuration, rule::NotNegative()), (CloseDuration, rule::NotNegative()),
                 (Duration, rule::Positive()), (BossTime, rule::Positive()),
                 (DailyLimit, rule::Optional(rule::NotNegative())),
                 (RewardType, rule::Optional(rule::NameOrEmpty<::RewardType>())), (SuccessData, rule::NotNegative()),
                 (FailedData, rule::NotNegative()), (ActivityIcon, rule::Icon()))
};

// A reward for the shared kill count.
struct TableWorldBossReward {
    static constexpr std::string_view TableName = "TableWorldBossReward";

    int Id = 0;
    int ActivityId = 0;
    int RewardIndex = 0;
    int KillCount = 0;
    std::string RewardType1;  // a RewardType name
    int ItemData1 = 0;
    std::string RewardType2;  // a RewardType name
    int ItemData2 = 0;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, ActivityId, RewardIndex, KillCount, RewardType1, ItemData1, RewardType2, ItemData2)
};

// A guild emblem.
struct TableSociatyHead {
    static constexpr std::string_view TableName = "TableSociatyHead";

    int Id = 0;
    TextKey Name;
    std::string Icon;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Name, Icon)
};

// A guild level and the technology it brings.
struct TableSociatyLevel {
    static constexpr std::string_view TableName = "TableSociatyLevel";

    int Level = 0;
    int Cost = 0;      // experience to the next level; 0 at the top
    std::string Type;  // a BonusType name
    double Magnitude = 0;
    TextKey Name;
    TextKey Desc;
    std::string Icon;

    int Key() const { return Level; }
    // The server serves the guild's levels from these. Across rows (tables/TableMeaning.cpp): the rows are the levels
    // from 1 in order, none after one whose Cost is 0 (the top), a gain is a gain for its kind, and one level gives the
    // automatic attack.
    RULED_FIELDS((Level, rule::Positive()), (Cost, rule::NotNegative()), (Type, rule::Name<BonusType>()),
                 (Magnitude, rule::Positive()), (Name, rule::Text()), (Desc, rule::Text()), (Icon, rule::Icon()))
};
