/*
 * Holds the saved state of the diamond shop: two daily counters with their times, the cells with
 * the time of their last refresh, and whether the shop tab was clicked. The update methods store
 * what they are given without judging it, so the limits and the refresh rules are up to the
 * caller.
 */
#pragma once

#include "playerdata/IUserComp.h"

// The diamond shop's cells and daily counters.
class CompDiamondShop : public UserComp<CompDiamondShop> {
public:
    static constexpr std::string_view Key = "CompDiamondShop";

    int dailyEggNum = 0;
    DateTime dailyEggTime;
    int dailyFreshNum = 0;
    DateTime dailyFreshTime;
    DateTime shopItemFreshTime;
    std::vector<DiamondShopItemInfo> itemList;
    bool IsClickShopTab = false;
    RECORD_FIELDS(dailyEggNum, dailyEggTime, dailyFreshNum, dailyFreshTime, shopItemFreshTime, itemList, IsClickShopTab)

    void UpdateDailyEggData(int num, DateTime time);
    void UpdateDailyFresh(int num, DateTime time);
    // Replaces the whole cell and lengthens the list if needed.
    void UpdateDiamondShopItem(int index, const DiamondShopItemInfo& info);
    // Cells beyond the given ones stay.
    void UpdateDiamondShopItemList(DateTime lastFreshTime, const std::vector<DiamondShopItemInfo>& infoList);
    // Goes one way: nothing in this class sets the flag back to false.
    void ChangeShopNodeTab() { IsClickShopTab = true; }

private:
    void FillDefaults() override;
    void AfterLoad() override;
};
