#pragma once

#include "engine/base/Record.h"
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
    std::string Etc;           // designers' note
    int Open = 0;              // greater than 0: the activity may run
    std::string StartTime;     // date and time the activity opens
    int Duration = 0;          // seconds from opening to closing
    int PreDuration = 0;       // seconds before opening during which it is announced
    int CloseDuration = 0;     // seconds after closing during which its rewards can still be taken
    std::string ActivityIcon;  // icon of the activity's button

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, ActivityType, Etc, Open, StartTime, Duration, PreDuration, CloseDuration, ActivityIcon)
};

// The settings of a lucky-bag activity.
struct TableLuckyBagMonster {
    static constexpr std::string_view TableName = "TableLuckyBagMonster";

    int ActivityId = 0;   // TableActivity.ActivityId
    std::string SubType;  // a SubActivityLuckyBagType name
    std::string Name1;    // unused
    float Chance = 0;     // chance of the activity monster and of the activity door
    int DropCount = 0;    // activity coins dropped each time
    int DailyLimit = 0;   // most drops per day
    int DoorId = 0;       // monster id of the activity door
    int ThemeId = 0;      // TableTheme.ID of the activity's map
    TextKey Name;
    TextKey Title;
    TextKey Desc;
    TextKey PreDesc;
    std::string ActivityBg1;   // background picture
    std::string ActivityBg2;   // background picture
    std::string ActivityIcon;  // icon of the activity coin
    TextKey ActivityCashName;  // name of the activity coin

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, SubType, Name1, Chance, DropCount, DailyLimit, DoorId, ThemeId, Name, Title, Desc,
                  PreDesc, ActivityBg1, ActivityBg2, ActivityIcon, ActivityCashName)
};

// A reward on the lucky-bag progress bar.
struct TableLuckyBugReward {
    static constexpr std::string_view TableName = "TableLuckyBugReward";

    int ActivityId = 0;
    int RewardIndex = 0;     // position of the reward
    int Progress = 0;        // coins needed
    std::string RewardType;  // a RewardType name
    int RewardId = 0;        // id within the reward kind
    int RewardCount = 0;

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, RewardIndex, Progress, RewardType, RewardId, RewardCount)
};

// A world-boss event.
struct TableWorldActivity {
    static constexpr std::string_view TableName = "TableWorldActivity";

    int ActivityId = 0;
    int ThemeId = 0;           // TableTheme.ID of the fight's map
    int Open = 0;              // unused
    std::string StartTime;     // date and time it opens
    int PreDuration = 0;       // seconds of announcement before opening
    int CloseDuration = 0;     // seconds after closing for taking rewards
    int Duration = 0;          // seconds it is open
    int BossTime = 0;          // seconds one fight lasts
    int DailyLimit = 0;        // unused (the daily limit is CalcUtil.AtkBossLimit)
    std::string RewardType;    // unused
    int SuccessData = 0;       // diamonds for a fight won
    int FailedData = 0;        // diamonds for a fight lost
    std::string ActivityIcon;  // icon of the activity's button

    int Key() const { return ActivityId; }
    RECORD_FIELDS(ActivityId, ThemeId, Open, StartTime, PreDuration, CloseDuration, Duration, BossTime, DailyLimit,
                  RewardType, SuccessData, FailedData, ActivityIcon)
};

// A reward for the shared kill count.
struct TableWorldBossReward {
    static constexpr std::string_view TableName = "TableWorldBossReward";

    int Id = 0;
    int ActivityId = 0;       // TableWorldActivity.ActivityId
    int RewardIndex = 0;      // position of the reward
    int KillCount = 0;        // kills needed
    std::string RewardType1;  // a RewardType name
    int ItemData1 = 0;        // its amount or id
    std::string RewardType2;  // a RewardType name
    int ItemData2 = 0;        // its amount or id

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

    int Level = 0;         // guild level, also the technology's id
    int Cost = 0;          // guild experience needed for the level
    std::string Type;      // a BonusType name
    double Magnitude = 0;  // value of the technology's bonus
    TextKey Name;
    TextKey Desc;
    std::string Icon;

    int Key() const { return Level; }
    RECORD_FIELDS(Level, Cost, Type, Magnitude, Name, Desc, Icon)
};
