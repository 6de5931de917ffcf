/*
 * Keeps the stock, use count and active period of each item, and apart from these the ids that
 * were unlocked. Stock changes go through GetItem, which creates a missing record, so even asking
 * for an unknown item adds one.
 */
#pragma once

#include "playerdata/IUserComp.h"

// The consumable items.
class CompItem : public UserComp<CompItem> {
public:
    static constexpr std::string_view Key = "CompItem";

    // Adding a record may move the others, so a reference from GetItem must not be kept across a
    // call that can add one.
    std::vector<ItemInfo> itemList;
    std::vector<int> unlockedItem;  // by purchased rights
    RECORD_FIELDS(itemList, unlockedItem)

    // Adds the record when there is none.
    ItemInfo& GetItem(int itemId) { return RecordLists::FindOrAdd(itemList, &ItemInfo::itemId, itemId); }
    void AddItem(int itemId, int count) { AddToCounter(GetItem(itemId).count, count); }
    void UseItem(int itemId);
    void UpdateItemState(int itemId, bool isActive, DateTime startTime, int activeTime);

    void UnlockItem(int id) { RecordLists::AddOnce(unlockedItem, id); }
    const std::vector<int>& GetUnlockedItemList() const { return unlockedItem; }
    bool IsItemUnlocked(int id) const { return RecordLists::Contains(unlockedItem, id); }

    // Clears the use counts only; stock, active periods and unlocks outlast the revive.
    void OnRevive(int stage) override;

private:
    void AfterLoad() override;
};
