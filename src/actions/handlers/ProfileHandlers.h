/*
 * Declares the requests for the profile, guild creation, volume, gifts and one-time records.
 * Messages with text hold their own copy of it, and the handlers keep no state between calls.
 */
#pragma once

#include <string>

// The player's profile, the settings, and what is given or recorded only once.

struct ActionChangePlayerName {
    struct MessageData {
        std::string ChangeName;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionChangeHeadPortraitId {
    struct MessageData {
        int HeadId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionAddHeadPortrait {
    struct MessageData {
        int HeadId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionClearHeadPortraitTips {
    struct MessageData {
        // Zero or less clears the mark on all portraits at once.
        int HeadId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionCreateUnion {
    struct MessageData {
        int icon;
        std::string name;
        std::string desc;
        int stage;
        int kick;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionVolumeChange {
    struct MessageData {
        // Chooses between music and the other sounds, each with its own volume index.
        bool IsMusic;
        bool IsAdd;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionExchangeCodeReward {
    struct MessageData {
        // The id of a row in the exchange code table, not the text a player types.
        int CodeId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionUpdateCompensate {
    struct MessageData {
        // Must match the running application's version exactly, or the claim is refused.
        std::string Version;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionLikeGame {
    static bool TakeAction();
};

struct ActionPopNotice {
    struct MessageData {
        std::string version;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionRecordEvent {
    struct MessageData {
        int Id;
    };
    static bool TakeAction(const MessageData& request);
};

// Takes no message, because the model's own record state tells whether there is anything to reset.
struct ActionResetStageRecord {
    static bool TakeAction();
};
