/*
 * Declares the requests for pets and for feeding.
 */
#pragma once

// Hatching and choosing pets, and feeding companions.

struct ActionPetRecieveEgg {
    static bool TakeAction();
};

struct ActionPetSetToFight {
    struct MessageData {
        int petId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionFoodUse {
    // The handler unpacks these two by position, so swapping them would exchange hero and food.
    struct MessageData {
        int heroId;
        int foodId;
    };
    static bool TakeAction(const MessageData& request);
};
