#pragma once

#include "playerdata/IUserComp.h"

// What was bought for money, and the gift packs offered so far.
class CompShop : public UserComp<CompShop> {
public:
    static constexpr std::string_view Key = "CompShop";

    std::vector<int> unlockedRights;
    std::vector<int> boughtProducts;  // once for each purchase
    std::vector<GoodsInfo> limitActiviyGoods;
    bool Bought = false;
    RECORD_FIELDS(unlockedRights, boughtProducts, limitActiviyGoods, Bought)

    bool GetBought() const { return Bought; }
    const std::vector<int>& GetBoughtProductIds() const { return boughtProducts; }
    const std::vector<int>& GetUnlockedRight() const { return unlockedRights; }
    const std::vector<GoodsInfo>& GetLimitActivityGoods() const { return limitActiviyGoods; }

    void BuyProduct(int productId);
    // False when it was unlocked already.
    bool UnlockRight(int id) { return RecordLists::AddOnce(unlockedRights, id); }
    bool CheckRightUnlocked(int id) const { return RecordLists::Contains(unlockedRights, id); }

    GoodsInfo* GetStartActivityLimitGoods(int id) {
        return RecordLists::FindBy(limitActiviyGoods, &GoodsInfo::itemId, id);
    }
    // Updates the packs on offer and adds none.
    void UpdateLimitActivityGoods(const std::vector<GoodsInfo>& list);

    // Each puts on offer the packs of one start rule that have become due.
    void FefreshDefaultGoods();
    void RefreshStageGoods();
    void RefreshActivityGoods();
    void RefreshGuideGoods();

    void FreshOnLogin() override;
    void OnDayChange() override { RefreshInfo(); }

private:
    void AfterLoad() override { Bought = Bought || !unlockedRights.empty() || !boughtProducts.empty(); }
    void RefreshInfo();
};
