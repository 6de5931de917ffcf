#pragma once

#include <vector>

#include "contracts/SaveRecords.h"

struct TableGoodsPackage;

// The gift packs that have started for this player. A looping pack starts over, unsold, at midnight.
class CalcLimitGoods {
public:
    void SetLimitActiviyGoods(const std::vector<GoodsInfo>& goods);
    void Reset() { *this = {}; }

    void UpdatePerSecond();
    void OnDayChange() { UpdatePerSecond(); }
    void OnTimeChange();

    // Null while the pack has not started.
    const GoodsInfo* GetStartActivityLimitGoods(int id) const;
    bool IsGoodsSold(int id) const;
    void BuyProduct(int productId);

    const std::vector<GoodsInfo>& StartedGoods() const { return limitActiviyGoods; }

private:
    template <class NextStart>
    void RestartLoopingPacks(NextStart nextStart);
    void OnLimitGoodsChange();

    std::vector<GoodsInfo> limitActiviyGoods;
    std::vector<const TableGoodsPackage*> goodsCfgList;  // the row of each entry, or null
};
