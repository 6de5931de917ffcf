/*
 * Declares the owner of the consumables, which pairs lookups by id or type with per-frame upkeep
 * and a batched change event. Bonus changes enter through the refresh methods, and DispatchDirty
 * sends out what has been marked since the last clearing.
 */
#pragma once

#include "model/features/StableList.h"
#include "model/features/items/CalcItem.h"
#include "tables/BonusType.h"

// The bag's consumables: keeps their periods running and taps for the auto-tap item.
class CalcItemAll {
public:
    void InitItemList();
    void SetData(const std::vector<ItemInfo>& itemList, const std::vector<int>& unlockList);
    void Reset();
    void ResetUseCount();

    const std::vector<CalcItem*>& GetItemList() const { return Items; }
    // The result can be null for an unknown id and has to be checked.
    CalcItem* GetItem(int id) const { return Items.Find(&CalcItem::itemId, id); }
    CalcItem* GetItemByType(ItemType type) const { return Items.Find(&CalcItem::itemType, type); }
    bool IsAutoTapping() const { return AutoTapItem && AutoTapItem->isActive; }

    // Takes over a saved record whose stock has grown.
    void AddItem(const ItemInfo& info);
    bool UseItem(int id, bool force, int forceSeconds);
    bool UnlockItem(int id);

    void RefreshAll();
    void RefreshDataByBonusChange(BonusType type);
    void UpdatePerFrame();
    bool HasDirtyItem() const { return Items.Find(&CalcItem::isDirty) != nullptr; }
    void DispatchDirty();
    void UnDirty();

    StableList<CalcItem> Items;
    // Seconds between automatic taps, recomputed from the item's value and the AutoTapCount bonus.
    double AutoTapTimeInterval = 1;

private:
    void RefreshAutoTapInterval();
    void RefreshItemTime();
    void RefreshItemDamage();

    // Points into Items and does not own; stays null if no row has the AutoTap type.
    CalcItem* AutoTapItem = nullptr;
    double AutoTapTimeTick = 0;
};
