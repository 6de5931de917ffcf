#pragma once

#include "engine/base/Record.h"
#include "tables/FieldRule.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Tasks, calendars, dispatches and the tutorial.

// A daily task.
struct TableDailyTask {
    static constexpr std::string_view TableName = "TableDailyTask";

    int TaskId = 0;
    std::string Type;  // a DailyTaskType name
    std::string ConditionType;
    int ConditionValue = 0;
    std::string RewardType;  // a RewardType name
    std::string RewardValue1;
    std::string RewardValue2;
    std::string Name;  // a text key
    std::string Icon;
    std::string Desc;  // a text key; {0} is ConditionValue
    std::string Etc;

    int Key() const { return TaskId; }
    // The server takes the ids that a task report may name from these. Across fields and rows
    // (tables/TableMeaning.cpp): only a kill names a condition, the kind of monster or none; a reward is one that a
    // task can give, an item lent by its name for so many seconds or any other by its amount; and each kind has one
    // task.
    RULED_FIELDS((TaskId, rule::Id()), (Type, rule::Name<DailyTaskType>()), (ConditionType, rule::Any()),
                 (ConditionValue, rule::Positive()), (RewardType, rule::Name<::RewardType>()),
                 (RewardValue1, rule::Any()), (RewardValue2, rule::Any()), (Name, rule::Text()), (Icon, rule::Icon()),
                 (Desc, rule::Text()), (Etc, rule::Optional()))  // the authors' note
};

// A link of the main task chain; counts are cumulative along the chain.
struct TableMainTask {
    static constexpr std::string_view TableName = "TableMainTask";

    int TaskId = 0;              // follows TaskId - 1
    std::string ConditionType;   // a ConditionType name
    std::string TaskRewardType;  // a MainTaskRewardType name
    int ConditionValue = 0;
    std::string RewardType;  // a RewardType name
    std::string RewardValue1;
    std::string RewardValue2;
    TextKey Name;
    std::string Icon;
    std::string Etc;

    int Key() const { return TaskId; }
    RECORD_FIELDS(TaskId, ConditionType, TaskRewardType, ConditionValue, RewardType, RewardValue1, RewardValue2, Name,
                  Icon, Etc)
};

// A day of the first-days calendar.
struct TableNoviceSignIn {
    static constexpr std::string_view TableName = "TableNoviceSignIn";

    int Day = 0;
    int RewardId = 0;
    double Number = 0;
    std::string Type;  // a RewardType name
    TextKey Tips1;
    TextKey Tips2;

    int Key() const { return Day; }
    RECORD_FIELDS(Day, RewardId, Number, Type, Tips1, Tips2)
};

// A day of the repeating calendar.
struct TableDailySignIn {
    static constexpr std::string_view TableName = "TableDailySignIn";

    int Day = 0;
    int RewardId = 0;
    int Number = 0;
    std::string Type;  // a RewardType name
    TextKey Tips1;
    TextKey Tips2;

    int Key() const { return Day; }
    RECORD_FIELDS(Day, RewardId, Number, Type, Tips1, Tips2)
};

// Wanted-task quality chances by the heroes' total favour; rows ascend.
struct TableWantedRandom {
    static constexpr std::string_view TableName = "TableWantedRandom";

    int HeartNum = 0;         // from this much favour on
    float WantedChance1 = 0;  // by quality
    float WantedChance2 = 0;
    float WantedChance3 = 0;
    float WantedChance4 = 0;
    float WantedChance5 = 0;
    float WantedChance6 = 0;
    float WantedChance7 = 0;
    int WantedDailyNum = 0;

    RECORD_FIELDS(HeartNum, WantedChance1, WantedChance2, WantedChance3, WantedChance4, WantedChance5, WantedChance6,
                  WantedChance7, WantedDailyNum)
};

// A grade of wanted task.
struct TableWantedQuality {
    static constexpr std::string_view TableName = "TableWantedQuality";

    int Quality = 0;
    int Duration = 0;  // seconds
    int HeroNum = 0;
    int WantedFavorEXP = 0;          // for each hero sent
    std::vector<int> WantedGiftNum;  // food
    TextKey Name;
    std::string Color;   // unused
    std::string Beizhu;  // a note to ourselves

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, Duration, HeroNum, WantedFavorEXP, WantedGiftNum, Name, Color, Beizhu)
};

// The price of a day's next paid refresh, in file order.
struct TableWantedDailyRefresh {
    static constexpr std::string_view TableName = "TableWantedDailyRefresh";

    int RefreshNum = 0;  // unused
    int DiamondConsume = 0;

    RECORD_FIELDS(RefreshNum, DiamondConsume)
};

// A tip about wanted tasks.
struct TableWantedTips {
    static constexpr std::string_view TableName = "TableWantedTips";

    int ID = 0;
    TextKey Desc;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Desc)
};

// Where a hero stands in the wanted-task scene.
struct TableWantedHeroLayer {
    static constexpr std::string_view TableName = "TableWantedHeroLayer";

    int ID = 0;     // a hero
    int Layer = 0;  // drawing order

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Layer)
};

// A tutorial step.
struct TableGuide {
    static constexpr std::string_view TableName = "TableGuide";

    std::string GuideStep;  // a GuideType name
    std::vector<std::string> ExtraValue;
    std::vector<int> ForceStartStage;   // stage and floor
    std::vector<int> ForceFinishStage;  // the same
    std::string Etc;
    std::string ExtraEtc;

    RECORD_FIELDS(GuideStep, ExtraValue, ForceStartStage, ForceFinishStage, Etc, ExtraEtc)
};

// When a function of the game unlocks.
struct TableOpenFunc {
    static constexpr std::string_view TableName = "TableOpenFunc";

    std::string FuncType;       // a FuncType name
    std::string ConditionType;  // a ConditionType name
    std::vector<std::string> ConditionValue;
    int PoporNot = 0;  // announces the unlocking
    std::string PopIcon;
    TextKey PopDesc;
    std::string Etc1;
    std::string Etc2;

    RECORD_FIELDS(FuncType, ConditionType, ConditionValue, PoporNot, PopIcon, PopDesc, Etc1, Etc2)
};
