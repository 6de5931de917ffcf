/*
 * Owns the consumables and drives them each frame. Changes mark items dirty, and DispatchDirty
 * later gathers the marks into a single event, so several changes between two dispatches are
 * announced together. Periods that end are handled in UpdatePerFrame, which saves the new state
 * and tells Calculation at once. InitItemList has to run first, as it fills the list and finds the
 * auto-tap item.
 */
#include "model/features/items/CalcItemAll.h"

#include "contracts/BattlePort.h"
#include "contracts/GameEvent.h"
#include "contracts/SaveRecords.h"
#include "core/BEventMgr.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

void CalcItemAll::InitItemList() {
    AutoTapTimeTick = 0;
    if (!Items.empty()) return;
    for (const auto& row : DataCache::GetTable<TableItem>()) {
        auto& item = Items.Add(row);
        if (item.itemType == ItemType::AutoTap) AutoTapItem = &item;
    }
}

void CalcItemAll::SetData(const std::vector<ItemInfo>& itemList, const std::vector<int>& unlockList) {
    for (const auto& info : itemList) {
        if (auto* item = GetItem(info.itemId)) item->SetData(info);
    }
    // CalcItem::SetData leaves isLocked alone, so unlocking comes from this separate list; unknown
    // ids are ignored.
    for (int id : unlockList) UnlockItem(id);
}

void CalcItemAll::Reset() {
    // Each item is reset in place, which keeps AutoTapItem and other pointers valid.
    for (auto* item : Items) item->Reset();
}

void CalcItemAll::ResetUseCount() {
    for (auto* item : Items) item->itemUseCount = 0;
}

void CalcItemAll::AddItem(const ItemInfo& info) {
    auto* item = GetItem(info.itemId);
    if (!item) return;
    // Only the stock: a period that ended here unannounced would keep its bonus.
    item->itemCount = info.count;
    item->isDirty = true;
}

bool CalcItemAll::UseItem(int id, bool force, int forceSeconds) {
    auto* item = GetItem(id);
    // A forced use passes the limit check, matching CalcItem::Use, which does not count it.
    if (!item || (!force && item->IsMaxUsing())) return false;
    item->Use(force, forceSeconds);
    return true;
}

bool CalcItemAll::UnlockItem(int id) {
    auto* item = GetItem(id);
    if (item) item->isLocked = false;
    return item != nullptr;
}

void CalcItemAll::RefreshAll() {
    RefreshAutoTapInterval();
    RefreshItemTime();
    RefreshItemDamage();
}

void CalcItemAll::RefreshDataByBonusChange(BonusType type) {
    if (type == BonusType::AutoTapCount) RefreshAutoTapInterval();
    if (type == BonusType::ItemTime) RefreshItemTime();
    if (type == BonusType::ItemDamage) RefreshItemDamage();
}

void CalcItemAll::RefreshAutoTapInterval() {
    if (!AutoTapItem) return;
    AutoTapItem->isDirty = true;
    // The bonus adds to the rate, not to the interval: a cfgValue of 0.5 seconds is 2 taps a
    // second, and a bonus of 2 makes 4, so the interval becomes 0.25.
    AutoTapTimeInterval = 1 / (1 / AutoTapItem->cfgValue + StatBonusValue(BonusType::AutoTapCount));
}

void CalcItemAll::RefreshItemTime() {
    for (auto* item : Items) item->RefreshItemTime();
}

void CalcItemAll::RefreshItemDamage() {
    for (auto* item : Items) item->RefreshItemDamage();
}

void CalcItemAll::UpdatePerFrame() {
    if (IsAutoTapping()) {
        AutoTapTimeTick += engine::Time::I().Delta();
        if (AutoTapTimeTick >= AutoTapTimeInterval) {
            // Cleared rather than reduced by the interval, so a long frame yields one tap and the
            // excess time is dropped.
            AutoTapTimeTick = 0;
            BattlePort::I().ItemClickScene();
        }
    }
    for (auto* item : Items) {
        if (!item->UpdateItemState()) continue;
        // UpdateItemState does not set the mark itself, so the end of a period would otherwise
        // miss the next dispatch.
        item->isDirty = true;
        PlayerUtil::I().SetPlayerItemState(item->itemId, item->isActive, item->activeStartTime, item->activeTime);
        Calculation::I().OnItemStateChange(item);
    }
}

void CalcItemAll::DispatchDirty() {
    if (!HasDirtyItem()) return;
    auto& calc = Calculation::I();
    std::vector<int> ids;
    for (const auto* item : Items) {
        if (!item->isDirty) continue;
        ids.push_back(item->itemId);
        if (item->itemType == ItemType::Speed) calc.OnItemSpeedChange();
        // Only a running Damage item refreshes the bonus here; the end of its period has already
        // gone through OnItemStateChange.
        if (item->itemType == ItemType::Damage && item->isActive) calc.OnBounsChanged(false, {BonusType::DamageAll});
    }
    BEventMgr::I().dispatchEvent(GameEvent::UpdateItem, std::move(ids));
    UnDirty();
}

void CalcItemAll::UnDirty() {
    for (auto* item : Items) item->isDirty = false;
}
