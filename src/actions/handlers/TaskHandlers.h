/*
 * Declares the handlers for tasks, sign-in, activities and wanted missions; each returns false
 * when the request is turned down.
 */
#pragma once

#include <vector>

// Collecting the rewards of the recurring goals, and the wanted board.

struct ActionRecieveDailyTask {
    struct MessageData {
        int taskId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionRecieveMainTask {
    struct MessageData {
        int taskId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionSignIn {
    static bool TakeAction();
};

struct ActionActivityReceiveReward {
    struct MessageData {
        // Must be the id of the activity now running, otherwise the request is turned down without
        // an event.
        int activityId;
        int rewardIndex;
    };
    static bool TakeAction(const MessageData& request);
};

// Refreshes the tip time of the running activity and grants nothing.
struct ActionActivityTouchTip {
    struct MessageData {
        int activityId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionWantedStart {
    struct MessageData {
        int wantedId;
        // Passed as they are to the model, which decides whether these heroes can start the
        // mission.
        std::vector<int> heros;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionWantedRecieve {
    struct MessageData {
        int wantedId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionWantedFresh {
    static bool TakeAction();
};
