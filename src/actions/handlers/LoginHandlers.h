/*
 * Declares the requests for logging in, crediting time away, collecting the waiting gold and
 * taking the login reward.
 */
#pragma once

#include <string>

// Logging in, and what is paid for the time away.

struct ActionLogin {
    struct MessageData {
        std::string account;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionOfflineTime {
    struct MessageData {
        // Converted to whole seconds; zero or less is turned away.
        double offlineSeconds;
        bool isLogin;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionRecieveIdleCash {
    struct MessageData {
        bool isWatchAd;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionGetLoginReward {
    static bool TakeAction();
};
