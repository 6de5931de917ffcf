#pragma once

#include "engine/base/Record.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Sounds, reminders, milestones and achievements.

// A reminder.
struct TableNotification {
    static constexpr std::string_view TableName = "TableNotification";

    int Id = 0;
    int NoticeType = 0;  // a NotificationType number
    std::string ChannelId;
    std::string ChannelName;
    std::string ChanneDesc;
    TextKey Title;
    TextKey Desc;
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Bg;  // unused

    int Key() const { return Id; }
    RECORD_FIELDS(Id, NoticeType, ChannelId, ChannelName, ChanneDesc, Title, Desc, SmallIcon, LargeIcon, Bg)
};

// A sound or a piece of music.
struct TableMusic {
    static constexpr std::string_view TableName = "TableMusic";

    int ID = 0;
    std::string MusicType;  // a MusicType name
    std::string Desc;       // a note to ourselves
    std::string ResPath;
    bool Loop = false;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, MusicType, Desc, ResPath, Loop)
};

// An analytics milestone.
struct TableEvent {
    static constexpr std::string_view TableName = "TableEvent";

    int Id = 0;
    std::string Name;
    std::string Desc;                    // a note to ourselves
    int Repeat = 0;                      // unused
    std::vector<std::string> EventData;  // a RecordType number, then its parameters
    int AppsFlyer = 0;                   // above 0: counts for attribution too

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Name, Desc, Repeat, EventData, AppsFlyer)
};

// An achievement of the game services.
struct TableGameAchievement {
    static constexpr std::string_view TableName = "TableGameAchievement";

    int Id = 0;
    int AchieveType = 0;  // a GameAchieveType number
    int Value = 0;
    std::string Desc;  // a note to ourselves
    std::string GPEventId;
    std::string IOSEventId;  // unused

    int Key() const { return Id; }
    RECORD_FIELDS(Id, AchieveType, Value, Desc, GPEventId, IOSEventId)
};
