/*
 * Tracks one item's stock, use count and timed period. Use and AddTime start or lengthen a period,
 * and UpdateItemState must be polled to end it, since nothing here runs on a timer. Changes that
 * others need to hear of set isDirty, which the owning list collects and clears.
 */
#include "model/features/items/CalcItem.h"

#include "contracts/SaveRecords.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/features/DeviceClock.h"
#include "model/features/Lists.h"
#include "model/features/guide/CalcGuide.h"
#include "model/features/guide/GuideSteps.h"
#include "tables/EquipTables.h"

namespace {

constexpr int DefaultTrialSeconds = 60;

// The tutorial's use of the damage item is a trial with a length of its own.
int DamageItemSeconds(int usual) {
    const auto* step = Calculation::I().Guide.GetGuideData<GuideItemVideo>(GuideType::Video);
    if (!step || !step->isGuiding) return usual;
    return step->forceItemSeconds > 0 ? step->forceItemSeconds : DefaultTrialSeconds;
}

}  // namespace

CalcItem::CalcItem(const TableItem& row)
    : itemId(row.ID),
      itemType(Utils::GetEnum<ItemType>(row.ItemType)),
      acquireType(Utils::GetEnum<AcquireType>(row.AcquireType)),
      cfgStorageAble(row.StorageAble == 1),
      cfgPrice(row.Price),
      cfgTime(row.ActiveTime),
      cfgValue(row.Value),
      tableCfg(&row),
      isLocked(row.Locked == 1) {}

// Rebuilding from the row drops stock, unlock and period, and returns time and value to the
// table's figures until the next bonus refresh. The row must therefore outlive the item.
void CalcItem::Reset() { *this = CalcItem(*tableCfg); }

void CalcItem::SetData(const ItemInfo& info) {
    itemCount = info.count;
    itemUseCount = info.useCount;
    isActive = info.isActive;
    activeStartTime = info.startTime;
    // Gold Rain takes no time bonus, so a saved period longer than the table's is cut to it.
    activeTime = itemType == ItemType::GoldRain ? std::min(info.activeTime, tableCfg->ActiveTime) : info.activeTime;
    // A period that ran out between sessions closes here at once, without being reported.
    UpdateItemState();
}

void CalcItem::Use(bool force, int forceSeconds) {
    isDirty = true;
    if (!force) {
        ++itemUseCount;
        if (itemCount > 0) --itemCount;
    }
    if (cfgTime <= 0) return;

    int seconds = forceSeconds != 0 ? forceSeconds : cfgTime;
    if (itemType == ItemType::Damage) {
        // In this order: the act ends the step that knows the trial's length.
        seconds = DamageItemSeconds(seconds);
        Calculation::I().DealWithGuideAct(GuideActType::UseItem);
    }
    // Speed and Damage restart their period on each use; others add to it. With 200 of 300 seconds
    // gone, another 300 makes activeTime 600 from the same start, leaving 400.
    if (!isActive || itemType == ItemType::Speed || itemType == ItemType::Damage)
        StartPeriod(seconds);
    else if (Extends())
        activeTime += seconds;
}

int CalcItem::UseSeconds() const { return itemType == ItemType::Damage ? DamageItemSeconds(cfgTime) : cfgTime; }

void CalcItem::AddTime(int seconds) {
    if (seconds <= 0 || cfgTime <= 0) return;
    isDirty = true;
    if (isActive)
        activeTime += seconds;
    else
        StartPeriod(seconds);
}

bool CalcItem::UpdateItemState() {
    if (!isActive || PullBackToNow(activeStartTime) || Utils::SecondsFromNow(activeStartTime) < activeTime)
        return false;
    EndPeriod();
    return true;
}

void CalcItem::StartPeriod(int seconds) {
    isActive = true;
    activeTime = seconds;
    activeStartTime = DateTime::Now();
}

void CalcItem::EndPeriod() {
    isActive = false;
    activeTime = 0;
    activeStartTime = DateTime::MinValue();
}

// For the revive item the uses so far pick the price: with prices 10, 20 and 50, the first use
// costs 10 and the third 50.
int CalcItem::DiamondCost() const { return AtOrLast(cfgPrice, itemType == ItemType::Revive ? itemUseCount : 0); }

bool CalcItem::IsMaxUsing() const { return itemType == ItemType::Revive && itemUseCount >= std::ssize(cfgPrice); }

void CalcItem::RefreshItemTime() {
    // Tests the table's time, because cfgTime is overwritten below.
    if (tableCfg->ActiveTime <= 0 || itemType == ItemType::GoldRain) return;
    const int seconds = (StatBonus(BonusType::ItemTime) + tableCfg->ActiveTime).ToInt();
    // The |= keeps a mark set earlier that has not been dispatched yet.
    isDirty |= seconds != cfgTime;
    cfgTime = seconds;
}

void CalcItem::RefreshItemDamage() {
    if (itemType != ItemType::Damage) return;
    // Starts from the table's value rather than cfgValue, so repeated refreshes do not compound
    // the bonus.
    const double value = tableCfg->Value * StatBonusValue(BonusType::ItemDamage);
    isDirty |= value != cfgValue;
    cfgValue = value;
}
