#pragma once

#include <vector>

#include "contracts/RewardRecords.h"
#include "contracts/SaveRecords.h"
#include "core/DateTime.h"

struct TableShopDiamondItem;

// The shelf of random goods for diamonds, restocked at fixed hours or for a fee, and the day's eggs for videos.
class CalcDiamondShop {
public:
    void InitShopData();
    void SetShopItemData(DateTime freshTime, const std::vector<DiamondShopItemInfo>& itemList);
    void SetUserDailyFreshData(int freshCount, DateTime freshTime);
    void SetDailyEggData(int num, DateTime time);
    void SetShopIsClickTab(bool clicked) { IsClickShopTab = clicked; }
    void Reset() { *this = {}; }

    void UpdatePerSecond();
    void OnDayChange() { UpdatePerSecond(); }
    void OnTimeChange() { UpdatePerSecond(); }

    const std::vector<DiamondShopItemInfo>& ItemList() const { return shopCells; }
    const DiamondShopItemInfo* GetShopItem(int index) const;
    void BuyDiamondShopItem(int index);
    int GetShopFreshPrice() const;
    // The paid restock. It does not delay the next free one.
    void UserReRandShop();

    bool EggAble() const;
    // The beginning of time when no egg was taken today.
    DateTime NextEggTime() const;
    bool RecieveVideoEgg();

    // Random items that can be kept in the bag, equal ones merged.
    std::vector<SimpleRewardInfo> GetRandItemReward(int count) const;

    int dailyFreshCount = 0;
    DateTime dailyFreshTime;
    DateTime lastFreshTime;  // the start of the hours for which the goods stand
    std::vector<DiamondShopItemInfo> shopCells;
    int dailyEggCount = 0;
    DateTime dailyEggTime;
    bool IsClickShopTab = false;

private:
    static DateTime CalcTrulyFreshTime(DateTime time);
    static const TableShopDiamondItem* GetItemRandConfig();
    void RandOneCell(DiamondShopItemInfo& cell) const;
    void SortItemList();
    void ReRandAll();
    void Restock();

    bool TryToFreshShopItemByTime(bool sendEvent);
    void TryToResetUserFreshCount(bool sendEvent);
    void TryToResetDailyEgg(bool sendEvent);

    std::vector<int> RandItemList;
};
