/*
 * Declares the requests for buying levels, unlocking and improving companions, and changing hero
 * screen choices. Handlers are static and hold no state; those without a MessageData work from the
 * model and the save alone.
 */
#pragma once

// Buying power with gold, and the choices on the hero screens.

struct ActionHeroUpgrade {
    struct MessageData {
        int heroId;
        // A negative value is refused, and a large one is cut so that the level still fits an int.
        int addLevel;
        bool isFree;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionFriendUnlock {
    struct MessageData {
        int friendId;
        // Levels to buy right after the unlock; zero or less means unlocking only.
        int addLevel;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionFriendUpgrade {
    struct MessageData {
        int friendId;
        // Cut to the levels left below the hero's maximum, and refused if nothing remains.
        int addLevel;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionFriendEvolve {
    struct MessageData {
        int friendId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionFriendReborn {
    struct MessageData {
        int friendId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionChangeAddLevel {
    static bool TakeAction();
};

struct ActionSwitchAutoLevelUp {
    static bool TakeAction();
};

struct ActionSwitchLevelToTenPower {
    static bool TakeAction();
};

struct ActionShowAllHero {
    static bool TakeAction();
};

struct ActionOpenHandbook {
    static bool TakeAction();
};

struct ActionRecordHeroRebornState {
    struct MessageData {
        int HeroId;
    };
    static bool TakeAction(const MessageData& request);
};
