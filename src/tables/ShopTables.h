#pragma once

#include "engine/base/Record.h"
#include "tables/TableEnums.h"
#include "tables/TextKey.h"

#include <string>
#include <string_view>
#include <vector>

// Everything that is sold or given away.

// A store product.
struct TableGoods {
    static constexpr std::string_view TableName = "TableGoods";

    int GoodsId = 0;
    float Price = 0;
    std::string AppStoreID;
    std::string GooglePlayId;
    int ProductId = 0;          // what the save remembers
    std::string ShopGoodsType;  // a ShopGoodsType name
    float Discount = 0;
    std::string Name;  // unused
    bool Enable = false;
    std::string Etc;

    int Key() const { return GoodsId; }
    RECORD_FIELDS(GoodsId, Price, AppStoreID, GooglePlayId, ProductId, ShopGoodsType, Discount, Name, Enable, Etc)
};

// The diamonds a store product grants.
struct TableGoodsDiamond {
    static constexpr std::string_view TableName = "TableGoodsDiamond";

    int ProductId = 0;
    int Diamond = 0;
    int ExtraDiamond = 0;  // unused
    bool MostPopular = false;
    bool BestValue = false;
    std::string Icon;

    int Key() const { return ProductId; }
    RECORD_FIELDS(ProductId, Diamond, ExtraDiamond, MostPopular, BestValue, Icon)
};

// A gift package or limited offer.
struct TableGoodsPackage {
    static constexpr std::string_view TableName = "TableGoodsPackage";

    int Id = 0;
    int PreId = 0;        // to be bought first, or 0
    int NextId = 0;       // unused
    int GoodsId = 0;      // unused
    int ItemPackage = 0;  // a row of TableGoodsRewardItems
    std::string Name1;    // unused
    TextKey Name;
    bool Forever = false;  // unused
    bool Loop = false;
    int Periodicity = 0;      // seconds, if it loops
    std::string Bg1;          // unused
    std::string Bg2;          // unused
    std::string Bg3;          // unused
    std::string packageType;  // an ActivityGoodsType name
    int Style = 0;            // unused
    std::string FrameColor;   // unused
    std::string BgColor;      // unused
    std::string StartType;    // an ActivityStartType name
    std::string StartValue;   // an activity id or a FuncType name, by StartType
    int HideTip = 0;          // unused
    std::vector<int> Extra;   // for Tier: revives, then stage
    int ShowPop = 0;          // above 0: announced in a window
    std::string startTime;    // for Date
    int endTime = 0;          // its length in seconds; 0 for no end
    int countDown = 0;        // its button appears with this many seconds left
    int Order = 0;
    int jumpTo = 0;  // unused
    std::string Icon;
    int showNeedDays = 0;  // delays each start
    int popNeedDays = 0;   // unused
    int buyBtn = 0;        // unused
    float oldPrice = 0;    // unused
    float realPrice = 0;
    TextKey Desc1;
    float discount = 0;  // unused
    TextKey discountDesc;
    int discountType = 0;  // unused

    int Key() const { return Id; }
    RECORD_FIELDS(Id, PreId, NextId, GoodsId, ItemPackage, Name1, Name, Forever, Loop, Periodicity, Bg1, Bg2, Bg3,
                  packageType, Style, FrameColor, BgColor, StartType, StartValue, HideTip, Extra, ShowPop, startTime,
                  endTime, countDown, Order, jumpTo, Icon, showNeedDays, popNeedDays, buyBtn, oldPrice, realPrice,
                  Desc1, discount, discountDesc, discountType)
};

// The contents of a package.
struct TableGoodsRewardItems {
    static constexpr std::string_view TableName = "TableGoodsRewardItems";

    int Id = 0;
    std::string RewardType1;  // a RewardType name, or "-1" for an empty slot
    std::vector<int> ItemData1;
    TextKey Desc1;
    std::string RewardType2;
    std::vector<int> ItemData2;
    TextKey Desc2;
    std::string RewardType3;
    std::vector<int> ItemData3;
    TextKey Desc3;
    std::string RewardType4;
    std::vector<int> ItemData4;
    TextKey Desc4;
    std::string RewardType5;
    std::vector<int> ItemData5;
    TextKey Desc5;
    std::string RewardType6;
    std::vector<int> ItemData6;
    TextKey Desc6;
    std::string RewardType7;
    std::vector<int> ItemData7;
    TextKey Desc7;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, RewardType1, ItemData1, Desc1, RewardType2, ItemData2, Desc2, RewardType3, ItemData3, Desc3,
                  RewardType4, ItemData4, Desc4, RewardType5, ItemData5, Desc5, RewardType6, ItemData6, Desc6,
                  RewardType7, ItemData7, Desc7)
};

// A right that comes with a product.
struct TableVipRight {
    static constexpr std::string_view TableName = "TableVipRight";

    int RightId = 0;
    int BelongGoodsId = 0;
    std::string RightType;   // a VipRightType name
    std::string RightValue;  // always a number
    TextKey Describe;
    std::string Etc;

    int Key() const { return RightId; }
    RECORD_FIELDS(RightId, BelongGoodsId, RightType, RightValue, Describe, Etc)
};

// What a cell of the random diamond shop can offer.
struct TableShopDiamondItem {
    static constexpr std::string_view TableName = "TableShopDiamondItem";

    int ID = 0;
    std::string Type;  // a RewardType name
    int Extra = 0;     // its meaning goes by Type
    double Rand = 0;   // a weight
    int Price = 0;
    int ShowIndex = 0;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, Extra, Rand, Price, ShowIndex)
};

// A box paid with diamonds or a video.
struct TableShopDiamondBox {
    static constexpr std::string_view TableName = "TableShopDiamondBox";

    int ID = 0;
    TextKey Name;
    std::string Type;  // "Video" or "Diamond"
    int Price = 0;
    std::string Spine;
    std::string Icon;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Name, Type, Price, Spine, Icon)
};

// One line of a box's contents.
struct TableShopDiamondBoxReward {
    static constexpr std::string_view TableName = "TableShopDiamondBoxReward";

    int BoxId = 0;
    std::string RewardType;  // a RewardType name
    int RewardId = 0;
    int RewardCount = 0;
    TextKey Name;
    int ShowIndex = 0;

    int Key() const { return BoxId; }
    RECORD_FIELDS(BoxId, RewardType, RewardId, RewardCount, Name, ShowIndex)
};

// An offer of pet eggs.
struct TableShopEgg {
    static constexpr std::string_view TableName = "TableShopEgg";

    int ID = 0;
    std::string Type;  // an AcquireType name
    int EggNum = 0;
    int Price = 0;
    std::string Icon;

    int Key() const { return ID; }
    RECORD_FIELDS(ID, Type, EggNum, Price, Icon)
};

// A gift code.
struct TableExchangeCode {
    static constexpr std::string_view TableName = "TableExchangeCode";

    int Id = 0;
    std::string Code;
    int Enable = 0;  // above 0 switches the code OFF
    std::string RewardType1;
    std::vector<int> ItemData1;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, Code, Enable, RewardType1, ItemData1)
};

// A gift for players after an update.
struct TableUpdateCompensation {
    static constexpr std::string_view TableName = "TableUpdateCompensation";

    int Id = 0;
    std::string EndTime;
    std::string Version;
    std::string RewardType;  // a RewardType name
    int RewardId = 0;        // ties it to a row of TableUpdateVersion
    double RewardValue = 0;
    TextKey Description;
    TextKey Paragraph1;
    TextKey Paragraph2;
    TextKey Paragraph3;
    TextKey Paragraph4;
    TextKey Paragraph5;
    TextKey Paragraph6;
    TextKey Paragraph7;
    TextKey Paragraph8;
    TextKey Paragraph9;

    int Key() const { return Id; }
    RECORD_FIELDS(Id, EndTime, Version, RewardType, RewardId, RewardValue, Description, Paragraph1, Paragraph2,
                  Paragraph3, Paragraph4, Paragraph5, Paragraph6, Paragraph7, Paragraph8, Paragraph9)
};

// The gift that goes with a version of the game.
struct TableUpdateVersion {
    static constexpr std::string_view TableName = "TableUpdateVersion";

    int VersionID = 0;  // unused
    std::string CurrentVersion;
    int RewardId = 0;

    RECORD_FIELDS(VersionID, CurrentVersion, RewardId)
};
