/*
 * Declares the shop's request handlers, each a struct with a static TakeAction that tells whether
 * the request was carried out, and a nested MessageData where the request has parameters.
 */
#pragma once

#include <string>
#include <vector>

// What diamonds and money buy.

struct ActionDiamondShopBuy {
    struct MessageData {
        int itemIndex;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionDiamondShopFresh {
    static bool TakeAction();
};

struct ActionDiamondShopEgg {
    struct MessageData {
        int eggPackId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionDiamondShopBox {
    struct MessageData {
        int boxId;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionBuySuitPack {
    struct MessageData {
        std::vector<int> equipIds;
    };
    static bool TakeAction(const MessageData& request);
};

struct ActionChangeShopTab {
    static bool TakeAction();
};

// Handles a payment that has already ended. payId is matched against ProductId in the goods table,
// and errMsg is used only when nothing is granted.
struct ActionShopBuyGoodsResult {
    struct MessageData {
        bool succeed;
        int payId;
        std::string errMsg;
    };
    static bool TakeAction(const MessageData& request);
};
