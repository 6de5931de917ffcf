#pragma once

#include "engine/base/Record.h"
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
    std::string Type;           // a DailyTaskType name
    std::string ConditionType;  // extra condition text kept with the task
    int ConditionValue = 0;     // count to reach
    std::string RewardType;     // a RewardType name
    std::string RewardValue1;   // first reward parameter
    std::string RewardValue2;   // second reward parameter
    std::string Name;           // localisation key of the name (localised by the interface)
    std::string Icon;
    // Localisation key of the description; the text takes the count to reach as its argument {0}.
    std::string Desc;
    std::string Etc;  // designers' note

    int Key() const { return TaskId; }
    RECORD_FIELDS(TaskId, Type, ConditionType, ConditionValue, RewardType, RewardValue1, RewardValue2, Name, Icon, Desc,
                  Etc)
};

// A link of the main task chain; counts are cumulative along the chain.
struct TableMainTask {
    static constexpr std::string_view TableName = "TableMainTask";

    // Task id; the previous task of the chain has id - 1, and the progress shown is this task's ConditionValue minus
    // the previous one's.
    int TaskId = 0;
    std::string ConditionType;   // a ConditionType name
    std::string TaskRewardType;  // a MainTaskRewardType name
    int ConditionValue = 0;      // value to reach
    std::string RewardType;      // a RewardType name
    std::string RewardValue1;    // first reward parameter
    std::string RewardValue2;    // second reward parameter
    TextKey Name;
    std::string Icon;
    std::string Etc;  // designers' note

    int Key() const { return TaskId; }
    RECORD_FIELDS(TaskId, ConditionType, TaskRewardType, ConditionValue, RewardType, RewardValue1, RewardValue2, Name,
                  Icon, Etc)
};

// A day of the first-days calendar.
struct TableNoviceSignIn {
    static constexpr std::string_view TableName = "TableNoviceSignIn";

    int Day = 0;       // day of the calendar
    int RewardId = 0;  // id within the reward kind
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

    int Day = 0;       // day of the calendar
    int RewardId = 0;  // id within the reward kind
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

    int HeartNum = 0;         // total favour level from which the row applies
    float WantedChance1 = 0;  // chance of a task of quality 1 to 7
    float WantedChance2 = 0;
    float WantedChance3 = 0;
    float WantedChance4 = 0;
    float WantedChance5 = 0;
    float WantedChance6 = 0;
    float WantedChance7 = 0;
    int WantedDailyNum = 0;  // wanted tasks offered per day

    RECORD_FIELDS(HeartNum, WantedChance1, WantedChance2, WantedChance3, WantedChance4, WantedChance5, WantedChance6,
                  WantedChance7, WantedDailyNum)
};

// A grade of wanted task.
struct TableWantedQuality {
    static constexpr std::string_view TableName = "TableWantedQuality";

    int Quality = 0;                 // task quality
    int Duration = 0;                // seconds a dispatch takes
    int HeroNum = 0;                 // heroes to send
    int WantedFavorEXP = 0;          // favour experience earned by each hero sent
    std::vector<int> WantedGiftNum;  // food rewards of the task
    TextKey Name;
    std::string Color;   // unused
    std::string Beizhu;  // designers' note

    int Key() const { return Quality; }
    RECORD_FIELDS(Quality, Duration, HeroNum, WantedFavorEXP, WantedGiftNum, Name, Color, Beizhu)
};

// The price of a day's next paid refresh, in file order.
struct TableWantedDailyRefresh {
    static constexpr std::string_view TableName = "TableWantedDailyRefresh";

    int RefreshNum = 0;      // unused
    int DiamondConsume = 0;  // diamonds the refresh costs

    RECORD_FIELDS(RefreshNum, DiamondConsume)
};

// A tip about wanted tasks.
struct TableWantedTips {
    static constexpr std::string_view TableName = "TableWantedTips";

    int ID = 0;
    TextKey Desc;  // tip shown in the chances window

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Desc)
};

// Where a hero stands in the wanted-task scene.
struct TableWantedHeroLayer {
    static constexpr std::string_view TableName = "TableWantedHeroLayer";

    int ID = 0;
    int Layer = 0;  // drawing order of the hero in the wanted-task scene

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Layer)
};

// A tutorial step.
struct TableGuide {
    static constexpr std::string_view TableName = "TableGuide";

    std::string GuideStep;                // a GuideType name
    std::vector<std::string> ExtraValue;  // parameters of the step
    // Stage and floor at which the step is forced to start (missing entries read as 0).
    std::vector<int> ForceStartStage;
    // Stage and floor at which it is forced to finish (missing entries read as 0).
    std::vector<int> ForceFinishStage;
    std::string Etc;       // designers' note
    std::string ExtraEtc;  // designers' note

    RECORD_FIELDS(GuideStep, ExtraValue, ForceStartStage, ForceFinishStage, Etc, ExtraEtc)
};

// When a function of the game unlocks.
struct TableOpenFunc {
    static constexpr std::string_view TableName = "TableOpenFunc";

    std::string FuncType;                     // a FuncType name
    std::string ConditionType;                // a ConditionType name
    std::vector<std::string> ConditionValue;  // parameters of the condition
    int PoporNot = 0;                         // non-zero: the unlocking is announced in a window
    std::string PopIcon;                      // icon of that window
    TextKey PopDesc;                          // text of that window
    std::string Etc1;                         // designers' note
    std::string Etc2;                         // designers' note

    RECORD_FIELDS(FuncType, ConditionType, ConditionValue, PoporNot, PopIcon, PopDesc, Etc1, Etc2)
};
