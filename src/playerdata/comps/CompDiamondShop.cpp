/*
 * Stores the shop's daily counters with their times and keeps the cell list long enough to be
 * written by index. New and loaded records both pass through AfterLoad, which gives an empty list
 * its configured number of cells.
 */
#include "playerdata/comps/CompDiamondShop.h"

#include "config/CalcUtil.h"

void CompDiamondShop::FillDefaults() {
    dailyEggTime = dailyFreshTime = shopItemFreshTime = DateTime::Now();
    AfterLoad();
}

void CompDiamondShop::AfterLoad() {
    // Only an empty list is sized here; a saved one keeps its length even if ShopItemCount has
    // changed since.
    if (itemList.empty()) itemList.resize(CalcUtil::I().ShopItemCount);
}

void CompDiamondShop::UpdateDailyEggData(int num, DateTime time) {
    dailyEggNum = num;
    dailyEggTime = time;
}

void CompDiamondShop::UpdateDailyFresh(int num, DateTime time) {
    dailyFreshNum = num;
    dailyFreshTime = time;
}

void CompDiamondShop::UpdateDiamondShopItem(int index, const DiamondShopItemInfo& info) {
    // An index past the end grows the list, so index 5 on three cells makes six, with default
    // cells between. The index must not be negative.
    if (index >= std::ssize(itemList)) itemList.resize(index + 1);
    itemList[index] = info;
}

void CompDiamondShop::UpdateDiamondShopItemList(DateTime lastFreshTime,
                                                const std::vector<DiamondShopItemInfo>& infoList) {
    shopItemFreshTime = lastFreshTime;
    for (int i = 0; i < std::ssize(infoList); ++i) UpdateDiamondShopItem(i, infoList[i]);
}
