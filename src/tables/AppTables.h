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
    int NoticeType = 0;  // 1 sign-in, 2 offline income, 3 record stage regained, 4 wanted task done
    std::string ChannelId;
    std::string ChannelName;
    std::string ChanneDesc;  // channel description
    TextKey Title;
    TextKey Desc;
    std::string SmallIcon;  // small icon name
    std::string LargeIcon;  // large icon name
    std::string Bg;         // unused

    int Key() const { return Id; }
    RECORD_FIELDS(Id, NoticeType, ChannelId, ChannelName, ChanneDesc, Title, Desc, SmallIcon, LargeIcon, Bg)
};

// A sound or a piece of music.
struct TableMusic {
    static constexpr std::string_view TableName = "TableMusic";

    int ID = 0;
    std::string MusicType;  // a MusicType name
    std::string Desc;       // designers' note
    std::string ResPath;    // resource path of the clip
    bool Loop = false;      // the clip loops

    int Key() const { return ID; }
    RECORD_FIELDS(ID, MusicType, Desc, ResPath, Loop)
};

// An analytics milestone.
struct TableEvent {
    static constexpr std::string_view TableName = "TableEvent";

    int Id = 0;                          // event id; each event is sent once per player
    std::string Name;                    // event name sent to the analytics service
    std::string Desc;                    // designers' note
    int Repeat = 0;                      // unused
    std::vector<std::string> EventData;  // a RecordType number, then its parameters
    int AppsFlyer = 0;                   // greater than 0: the event also goes to the attribution service

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Name, Desc, Repeat, EventData, AppsFlyer)
};

// An achievement of the game services.
struct TableGameAchievement {
    static constexpr std::string_view TableName = "TableGameAchievement";

    int Id = 0;
    int AchieveType = 0;     // a GameAchieveType number
    int Value = 0;           // value to reach
    std::string Desc;        // designers' note
    std::string GPEventId;   // achievement id in the platform's game services
    std::string IOSEventId;  // unused

    int Key() const { return Id; }
    RECORD_FIELDS(Id, AchieveType, Value, Desc, GPEventId, IOSEventId)
};
