/*
 * Counts stock and uses of the items and stores their active periods.
 */
#include "playerdata/comps/CompItem.h"

void CompItem::AfterLoad() {
    for (auto& item : itemList) {
        // Keeps an active item from having started in the future after the clock was set back.
        if (item.isActive) item.startTime = std::min(item.startTime, DateTime::Now());
    }
}

void CompItem::UseItem(int itemId) {
    ItemInfo& item = GetItem(itemId);
    AddToCounter(item.useCount, 1);
    // Stock stops at zero: 3 becomes 2, and 0 stays 0, though the use is still counted.
    item.count = std::max(item.count, 1) - 1;
}

void CompItem::UpdateItemState(int itemId, bool isActive, DateTime startTime, int activeTime) {
    ItemInfo& item = GetItem(itemId);
    item.isActive = isActive;
    item.startTime = startTime;
    item.activeTime = activeTime;
}

void CompItem::OnRevive(int) {
    for (auto& item : itemList) item.useCount = 0;
}
