/*
 * Declares the request types for equipment actions, each pairing a MessageData with a static
 * TakeAction that reports its result as a bool. The structs hold no state of their own, so callers
 * fill in a message and need no handler object. The int and bool fields have no default values, so
 * a caller must set each one.
 */
#pragma once

#include <vector>
#include "contracts/RewardRecords.h"

// Picking up, wearing, rerolling and selling equipment.

struct ActionEquipRecieveMapBag {
    struct MessageData {
        int identityId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionMultipleEquipReceiveMapBag {
    struct MessageData {
        std::vector<IdNum> ReceiveEquipList;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionEquipPutOn {
    struct MessageData {
        int identityId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionEquipLook {
    struct MessageData {
        int identityId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionEquipSwitchLock {
    struct MessageData {
        int identityId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionEquipDelete {
    struct MessageData {
        int identityId;
        std::vector<int> qualityList;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionEquipRandProp {
    // Both fields are ints and the struct is an aggregate, so brace initialisation follows this
    // order. Swapping them would still compile and would silently exchange the two values.
    struct MessageData {
        int identityId;
        int lockProp;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionChangeSellQualityEquip {
    struct MessageData {
        std::vector<int> EquipQualityList;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionChangeSuitChooseTabIndex {
    struct MessageData {
        int CurIndex;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionSuitNoticeClear {
    struct MessageData {
        bool isPlayer;
    };
    static bool TakeAction(const MessageData& request);
};
