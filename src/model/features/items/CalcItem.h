#pragma once

#include <vector>

#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct ItemInfo;
struct TableItem;

// One consumable of the bag: its stock and its running period. Paying and saving are the caller's.
class CalcItem {
public:
    explicit CalcItem(const TableItem& row);
    void SetData(const ItemInfo& info);
    void Reset();

    // A forced use is a gift: it takes no stock and counts against no limit. Zero seconds mean the usual duration.
    void Use(bool force, int forceSeconds);
    void AddTime(int seconds);
    // How long a use that is not forced lasts now; the tutorial's trial has a length of its own.
    int UseSeconds() const;
    // True when the period has just run out.
    bool UpdateItemState();

    int DiamondCost() const;
    // Only the rebirth item has a limit: one use for each of its prices.
    bool IsMaxUsing() const;
    // Whether a use while it runs adds to its time. Gold Rain pours at once: its seconds are only the goblins' run.
    bool Extends() const { return itemType != ItemType::GoldRain; }
    bool IsUseAble() const { return !IsMaxUsing(); }

    void RefreshItemTime();
    void RefreshItemDamage();

    bool isDirty = false;
    int itemId;
    ItemType itemType;
    AcquireType acquireType;
    bool cfgStorageAble;
    std::vector<int> cfgPrice;
    int cfgTime;      // with bonuses; not positive for an instant item
    double cfgValue;  // with bonuses
    const TableItem* tableCfg;

    bool isLocked = false;
    bool isActive = false;
    int activeTime = 0;
    DateTime activeStartTime;
    int itemCount = 0;
    int itemUseCount = 0;  // since the last rebirth

private:
    void StartPeriod(int seconds);
    void EndPeriod();
};
