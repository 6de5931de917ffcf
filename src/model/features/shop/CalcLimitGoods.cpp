/*
 * Keeps the started gift packs with their start times and sold marks, and begins a new period for
 * looping packs whose time is over. The packs and their table rows lie in two lists that share an
 * index, so both must change together.
 */
#include "model/features/shop/CalcLimitGoods.h"

#include <optional>

#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "core/TimeUtil.h"
#include "model/features/Lists.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

void CalcLimitGoods::SetLimitActiviyGoods(const std::vector<GoodsInfo>& goods) {
    limitActiviyGoods = goods;
    goodsCfgList.clear();
    // A missing row is stored as null, which keeps the two lists in step.
    for (const auto& pack : goods) goodsCfgList.push_back(DataCache::GetById<TableGoodsPackage>(pack.itemId));
}

// `nextStart` answers with the start of a pack's new period, or with nothing while the old one stands.
template <class NextStart>
void CalcLimitGoods::RestartLoopingPacks(NextStart nextStart) {
    bool changed = false;
    for (size_t i = 0; i < limitActiviyGoods.size(); ++i) {
        const auto* row = goodsCfgList[i];
        if (!row || !row->Loop) continue;
        auto& pack = limitActiviyGoods[i];
        if (const std::optional<DateTime> start = nextStart(pack.startTime, *row)) {
            pack.startTime = *start;
            pack.sell = false;
            changed = true;
        }
    }
    // However many packs restart, the list is saved and announced once.
    if (changed) OnLimitGoodsChange();
}

void CalcLimitGoods::UpdatePerSecond() {
    RestartLoopingPacks([now = DateTime::Now()](DateTime start, const auto& row) -> std::optional<DateTime> {
        // The end is cut to midnight: a pack started on Monday at 10:00 with 259200 seconds would
        // end on Thursday at 10:00, and so ends on Thursday at 00:00.
        const DateTime end = start.AddSeconds(row.Periodicity).Date();
        if (now <= end) return std::nullopt;
        // After more than one further period away, the new start is counted from today instead of
        // the old end. showNeedDays can put it in the days ahead.
        const bool missedOne = now > end.AddSeconds(row.Periodicity);
        return (missedOne ? now.Date() : end).AddDays(row.showNeedDays);
    });
}

void CalcLimitGoods::OnTimeChange() {
    RestartLoopingPacks([now = DateTime::Now()](DateTime start, const auto& row) -> std::optional<DateTime> {
        // After a clock change the full period counts, without the cut to midnight, and the new
        // start is today's midnight without showNeedDays.
        if (TimeUtil::GetDiffSeconds(start, now) <= row.Periodicity) return std::nullopt;
        return now.Date();
    });
}

const GoodsInfo* CalcLimitGoods::GetStartActivityLimitGoods(int id) const {
    return FindBy(limitActiviyGoods, &GoodsInfo::itemId, id);
}

bool CalcLimitGoods::IsGoodsSold(int id) const {
    const auto* pack = GetStartActivityLimitGoods(id);
    return pack && pack->sell;
}

void CalcLimitGoods::BuyProduct(int productId) {
    if (auto* pack = FindBy(limitActiviyGoods, &GoodsInfo::itemId, productId)) pack->sell = true;
    // Saves and announces even when the product is not among the packs, as long as one pack has
    // started.
    if (!limitActiviyGoods.empty()) OnLimitGoodsChange();
}

void CalcLimitGoods::OnLimitGoodsChange() {
    PlayerUtil::I().UpdateLimitGoodsList(limitActiviyGoods);
    BEventMgr::I().dispatchEvent(UIEvent::UpdateLimitGoods);
}
