/*
 * Checks the diamond shop's restocks, prices and free eggs, then which gift packs are on offer and
 * what packs and codes give. The shop tests buy or restock, move the clock past a fixed hour or
 * midnight, and reload where the result must survive in the save. The pack tests load their own
 * rows before Begin, because the rows decide what the model starts. ShopLogic is asked through
 * static calls, so Offered needs no fixture state.
 */
#include "model/features/FeatureTest.h"
#include "model/features/account/CalcSetting.h"
#include "model/features/shop/CalcDiamondShop.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "model/features/shop/ShopLogic.h"

namespace {

class DiamondShop : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TableItem>(R"({"ID": 5, "StorageAble": 1}, {"ID": 6})");
        Rows<TableShopDiamondItem>(R"({"ID": 1, "Type": "Item", "Extra": 2, "Rand": 1})");
    }
    void BuyFirstCell() {
        shop.BuyDiamondShopItem(0);
        // The cell is passed on after the purchase, so that the copy in the player's data carries
        // the bought mark through a Reload.
        PlayerUtil::I().UpdateDiamondShopItem(0, *shop.GetShopItem(0));
    }
    bool FirstCellSold() { return shop.GetShopItem(0)->bought; }

    CalcDiamondShop& shop = calc.Shop;
};

TEST_F(DiamondShop, RestocksAtTheFixedHoursOnly) {
    Begin(At(5, 59));
    // One table row fills all six cells, and the item is 5, the one marked StorageAble; item 6 is
    // not drawn. The last 2 is the row's Extra, the amount.
    EXPECT_THAT(shop.ItemList(), AllOf(SizeIs(6), Each(FieldsAre(1, false, RewardType::Item, 5, 2))));
    shop.UserReRandShop();
    BuyFirstCell();
    Reload();
    EXPECT_TRUE(FirstCellSold());
    TickAt(At(6));
    EXPECT_FALSE(FirstCellSold()) << "a paid restock does not delay the free one";

    BuyFirstCell();
    TickAt(At(1));
    EXPECT_TRUE(FirstCellSold()) << "setting the clock back restocks nothing";
    SetClock(At(14, 30).AddDays(1));
    Reload();
    EXPECT_FALSE(FirstCellSold());
    // The recorded time is the latest fixed hour that has passed, noon, and not the login at
    // 14:30.
    EXPECT_EQ(shop.lastFreshTime, At(12).AddDays(1));
}

TEST_F(DiamondShop, PaidRestocksGrowDearerUntilMidnight) {
    Begin(At(10));
    // The price doubles with each paid restock and stays at 200 once there.
    for (int price : {25, 50, 100, 200, 200}) {
        EXPECT_EQ(shop.GetShopFreshPrice(), price);
        shop.UserReRandShop();
    }
    TickAt(At(0).AddDays(1));
    EXPECT_EQ(shop.GetShopFreshPrice(), 25);
}

TEST_F(DiamondShop, ACellWithNothingToDrawFromIsSoldOut) {
    // Neither row can supply goods here, so a cell is marked as bought and cannot be sold empty.
    Rows<TableShopDiamondItem>(R"({"ID": 1, "Type": "Food", "Extra": 9, "Rand": 1},
                                  {"ID": 2, "Type": "EquipLevel", "Extra": 99, "Rand": 1})");
    Begin(At(10));
    EXPECT_THAT(shop.ItemList(), Each(Field(&DiamondShopItemInfo::bought, true)));
}

TEST_F(DiamondShop, ThreeVideoEggsADayAnHourApart) {
    Begin(At(10));
    for (int hour : {10, 11, 12}) {
        SetClock(At(hour));
        EXPECT_TRUE(shop.RecieveVideoEgg());
        EXPECT_FALSE(shop.RecieveVideoEgg());
        // After the third egg, at 12, the next one waits for midnight and not for 13:00.
        EXPECT_EQ(shop.NextEggTime(), hour < 12 ? At(hour + 1) : At(0).AddDays(1));
    }
    TickAt(At(23));
    EXPECT_FALSE(shop.EggAble());
    TickAt(At(0).AddDays(1));
    EXPECT_TRUE(shop.EggAble());
}

class GiftPacks : public FeatureTest {
protected:
    // The save starts packs after the model has loaded, so they show from its next load on.
    void StartPacks() {
        // Begin loads the model and Reload loads it again.
        Begin(At(10));
        Reload();
    }
    static std::vector<int> Offered() {
        std::vector<int> ids;
        for (const auto& [shelf, packs] : ShopLogic::GetShopGoodsStruct().packageDic) {
            for (const auto* pack : packs) ids.push_back(pack->Id);
        }
        return ids;
    }
};

TEST_F(GiftPacks, EachStartRuleDecidesWhatIsOffered) {
    // Pack 2 waits until pack 1 is bought. Pack 3 runs from 12:00 for 3600 seconds, so it shows at
    // 12:30 and is gone at exactly 13:00. Pack 4 has run out by 12:30. Packs 1 and 5 differ only
    // in the time limit, and the limited one is not offered.
    Rows<TableGoodsPackage>(R"(
        {"Id": 1, "StartType": "Activity", "StartValue": "7"},
        {"Id": 2, "StartType": "Default", "PreId": 1},
        {"Id": 3, "StartType": "Date", "startTime": "2026-06-15 12:00:00", "endTime": 3600},
        {"Id": 4, "StartType": "Default", "endTime": 3600},
        {"Id": 5, "StartType": "Activity", "StartValue": "7", "endTime": 3600},
        {"Id": 6, "StartType": "Tier", "Extra": [3, 500], "endTime": 3600})");
    StartPacks();
    EXPECT_THAT(Offered(), ElementsAre(1, 4));
    calc.OnShopBuy(1);
    SetClock(At(12, 30));
    EXPECT_THAT(Offered(), ElementsAre(2, 3));
    SetClock(At(13));
    EXPECT_THAT(Offered(), ElementsAre(2));
}

TEST_F(GiftPacks, ALoopingPackComesBackAtMidnight) {
    Rows<TableGoodsPackage>(
        R"({"Id": 1, "StartType": "Default", "Loop": true, "Periodicity": 86400, "endTime": 86400})");
    StartPacks();
    // The second round skips several days: a pack bought on day 1 is back on day 5, and its start
    // is that day's midnight, not the moment of the tick.
    for (int day : {1, 5}) {
        calc.OnShopBuy(1);
        Reload();
        Tick();
        EXPECT_THAT(Offered(), IsEmpty());
        TickAt(At(0, 1).AddDays(day));
        EXPECT_THAT(Offered(), ElementsAre(1));
        EXPECT_EQ(calc.LimitGoods.GetStartActivityLimitGoods(1)->startTime, At(0).AddDays(day));
    }
}

TEST_F(GiftPacks, PacksAndCodesGiveOnlyWhatExists) {
    Rows<TableItem>(R"({"ID": 5})");
    // Of seven slots three remain: the type "-1", the missing item 404, the Food and the empty
    // data are dropped. Slot 7 names no amount, so it gives one.
    Rows<TableGoodsRewardItems>(R"({"Id": 1,
        "RewardType1": "Diamond", "ItemData1": [500], "RewardType2": "-1", "ItemData2": [1],
        "RewardType3": "Item", "ItemData3": [404], "RewardType4": "Food", "ItemData4": [1, 1],
        "RewardType5": "Item", "ItemData5": [], "RewardType6": "Item", "ItemData6": [5, 3],
        "RewardType7": "Item", "ItemData7": [5]})");
    Rows<TableExchangeCode>(R"({"Id": 1, "RewardType1": "Diamond", "ItemData1": [300]},
                               {"Id": 2, "RewardType1": "HeadPortrait", "ItemData1": [3]})");
    Begin(At(10));
    const auto reward = [](RewardType type, int id, int num) { return FieldsAre(type, id, num, _, _, _); };
    EXPECT_THAT(ShopLogic::GetGoodsRewards(1),
                ElementsAre(reward(RewardType::Diamond, 0, 500), reward(RewardType::Item, 5, 3),
                            reward(RewardType::Item, 5, 1)));
    EXPECT_THAT(calc.Setting.GetRewardList(1), ElementsAre(reward(RewardType::Diamond, 0, 300)));
    EXPECT_THAT(calc.Setting.GetRewardList(2), IsEmpty());
    EXPECT_TRUE(calc.Setting.ReceiveCodeGift(1));
    EXPECT_FALSE(calc.Setting.ReceiveCodeGift(1));
}

}  // namespace
