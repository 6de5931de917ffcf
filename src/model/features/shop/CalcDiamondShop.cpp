/*
 * Runs the diamond shop: it draws the goods by weight, restocks them at fixed hours and counts the
 * day's paid restocks and video eggs. InitShopData comes first, as it sizes the shelf and gathers
 * the items to draw from; the Set methods then bring in saved data and at once apply what has
 * expired. UpdatePerSecond repeats the same checks during play, this time with events for the UI.
 */
#include "model/features/shop/CalcDiamondShop.h"

#include "config/CalcUtil.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "engine/base/Random.h"
#include "model/Calculation.h"
#include "model/equip/EquipLogic.h"
#include "model/features/DeviceClock.h"
#include "model/features/Draws.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/wanted/WantedRandLogic.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

namespace {

// Starts a daily count over when its day has passed; true when it did.
bool StartNewDay(int& count, DateTime& time) {
    PullBackToNow(time);
    if (!IsNewDaySince(time)) return false;
    count = 0;
    // The new time makes the next call on the same day return false, so the count is reset once a
    // day.
    time = DateTime::Now();
    return true;
}

}  // namespace

void CalcDiamondShop::InitShopData() {
    // Reset also empties the item list and the daily counts, so this must run before saved data is
    // set.
    Reset();
    shopCells.resize(CalcUtil::I().ShopItemCount);
    for (const auto& item : DataCache::GetTable<TableItem>()) {
        if (item.StorageAble == 1) RandItemList.push_back(item.ID);
    }
}

void CalcDiamondShop::SetShopItemData(DateTime freshTime, const std::vector<DiamondShopItemInfo>& itemList) {
    // A saved list that is too short or starts with an empty cell is replaced as a whole. Entries
    // beyond the size of the shelf are dropped by the copy below.
    if (itemList.size() < shopCells.size() || AtOr(itemList, 0).cfgId <= 0) return Restock();

    lastFreshTime = CalcTrulyFreshTime(freshTime);
    std::copy_n(itemList.begin(), shopCells.size(), shopCells.begin());
    // The time check goes first because a restock redraws each cell and saves the shelf, which
    // leaves nothing to repair. Otherwise only the empty cells are drawn, and the saved goods and
    // their bought marks stay.
    if (TryToFreshShopItemByTime(false) || std::ranges::none_of(shopCells, [](auto& cell) { return cell.cfgId <= 0; }))
        return;

    for (auto& cell : shopCells) {
        if (cell.cfgId <= 0) RandOneCell(cell);
    }
    SortItemList();
    PlayerUtil::I().UpdateDiamondShopItemList(lastFreshTime, shopCells);
}

void CalcDiamondShop::SetUserDailyFreshData(int freshCount, DateTime freshTime) {
    dailyFreshCount = freshCount;
    dailyFreshTime = freshTime;
    TryToResetUserFreshCount(false);
}

void CalcDiamondShop::SetDailyEggData(int num, DateTime time) {
    dailyEggCount = num;
    dailyEggTime = time;
    TryToResetDailyEgg(false);
}

void CalcDiamondShop::UpdatePerSecond() {
    TryToResetDailyEgg(true);
    TryToFreshShopItemByTime(true);
    TryToResetUserFreshCount(true);
}

const DiamondShopItemInfo* CalcDiamondShop::GetShopItem(int index) const {
    return index >= 0 && index < std::ssize(shopCells) ? &shopCells[index] : nullptr;
}

void CalcDiamondShop::BuyDiamondShopItem(int index) {
    if (GetShopItem(index)) shopCells[index].bought = true;
}

// The count of paid restocks today picks the price, and the last price holds from then on: with
// prices 10, 20 and 50, the first restock costs 10 and the sixth 50.
int CalcDiamondShop::GetShopFreshPrice() const { return AtOrLast(CalcUtil::I().ShopFreshPrice, dailyFreshCount); }

void CalcDiamondShop::UserReRandShop() {
    ++dailyFreshCount;
    dailyFreshTime = DateTime::Now();
    ReRandAll();
}

bool CalcDiamondShop::EggAble() const {
    const auto& tuning = CalcUtil::I();
    // The day's first egg needs no wait. Later ones need both room under the daily maximum and the
    // full interval since the last egg.
    return dailyEggCount <= 0 || (dailyEggCount < tuning.ShopDailyVideoEggMax &&
                                  Utils::SecondsFromNow(dailyEggTime) >= tuning.ShopDailyVideoEggTimeInterval);
}

DateTime CalcDiamondShop::NextEggTime() const {
    const auto& tuning = CalcUtil::I();
    if (dailyEggCount <= 0) return DateTime::MinValue();
    const DateTime tomorrow = TimeUtil::GetNextDay();
    if (dailyEggCount >= tuning.ShopDailyVideoEggMax) return tomorrow;
    // The count starts over at midnight, so the wait never reaches past it: an egg taken at 23:50
    // with an interval of 30 minutes is followed by one at 00:00, not at 00:20.
    return std::min(tomorrow, dailyEggTime.AddSeconds(tuning.ShopDailyVideoEggTimeInterval));
}

bool CalcDiamondShop::RecieveVideoEgg() {
    if (!EggAble()) return false;
    ++dailyEggCount;
    dailyEggTime = DateTime::Now();
    return true;
}

std::vector<SimpleRewardInfo> CalcDiamondShop::GetRandItemReward(int count) const {
    return DrawRewardList(RewardType::Item, RandItemList, count);
}

DateTime CalcDiamondShop::CalcTrulyFreshTime(DateTime time) {
    // Rounds down to the start of a block of hours counted from midnight: with blocks of 6 hours,
    // 15:40 becomes 15 - 3 = 12:00.
    return time.Date().AddHours(time.Hour() - time.Hour() % CalcUtil::I().ShopItemFreshHour);
}

const TableShopDiamondItem* CalcDiamondShop::GetItemRandConfig() {
    const auto& rows = DataCache::GetTable<TableShopDiamondItem>();
    double total = 0;
    for (const auto& row : rows) total += row.Rand;
    // A weighted draw: with weights 50, 30 and 20, a draw of 60 passes the first sum, 50, and
    // stops at the second, 80. A row of weight 0 is not chosen, and an empty table or a total of 0
    // gives null.
    const double draw = engine::Random::I().Range(0.0, total);
    double sum = 0;
    for (const auto& row : rows) {
        sum += row.Rand;
        if (draw < sum) return &row;
    }
    return nullptr;
}

void CalcDiamondShop::RandOneCell(DiamondShopItemInfo& cell) const {
    const auto* row = GetItemRandConfig();
    if (!row) {
        // Without a row the cell keeps its former goods and is only marked as bought.
        cell.bought = true;
        return;
    }
    auto& calc = Calculation::I();
    cell = {.cfgId = row->ID, .itemType = Utils::GetEnum<RewardType>(row->Type), .itemNum = row->Extra};
    switch (cell.itemType) {
        case RewardType::Item: cell.itemId = DrawId(RandItemList); break;
        case RewardType::Pet: cell.itemId = calc.Pet.RandomPet(true); break;
        case RewardType::EquipLevel:
            cell.itemId = calc.RandOneEquipByQuality(row->Extra);
            // For equipment, Extra is the quality to draw from, so the number set above is
            // replaced by a level.
            cell.itemNum = EquipLogic::RandEquipLevel() + CalcUtil::I().ShopEquipLevelOffset;
            break;
        case RewardType::Food:
            cell.itemId = WantedRandLogic::RandFoodByQuality(row->Extra);
            cell.itemNum = 1;
            break;
        // Other types carry no itemId, so they must leave before the check below, which would mark
        // them as bought.
        default: return;
    }
    // With nothing to draw from there is nothing to sell.
    cell.bought = cell.itemId <= 0;
}

void CalcDiamondShop::SortItemList() {
    // Sorting moves the cells, so an index handed to GetShopItem or BuyDiamondShopItem refers to
    // the order after the sort. A cell whose row is missing counts as index 0.
    std::ranges::stable_sort(shopCells, {}, [](const DiamondShopItemInfo& cell) {
        const auto* row = DataCache::GetById<TableShopDiamondItem>(cell.cfgId);
        return std::pair(row ? row->ShowIndex : 0, cell.itemId);
    });
}

void CalcDiamondShop::ReRandAll() {
    for (auto& cell : shopCells) RandOneCell(cell);
    SortItemList();
}

void CalcDiamondShop::Restock() {
    ReRandAll();
    // Set before the save, so that the goods are stored together with the block they belong to.
    lastFreshTime = CalcTrulyFreshTime(DateTime::Now());
    PlayerUtil::I().UpdateDiamondShopItemList(lastFreshTime, shopCells);
}

bool CalcDiamondShop::TryToFreshShopItemByTime(bool sendEvent) {
    const DateTime now = DateTime::Now();
    // If the device clock was set back, the old block would lie ahead and hold up the restock, so
    // the current block takes its place. Goods of the 12:00 block with 6 hours stand until 18:00.
    if (lastFreshTime > now) lastFreshTime = CalcTrulyFreshTime(now);
    if (now < lastFreshTime.AddHours(CalcUtil::I().ShopItemFreshHour)) return false;
    Restock();
    if (sendEvent) BEventMgr::I().dispatchEvent(UIEvent::UpdateShopItem);
    return true;
}

void CalcDiamondShop::TryToResetUserFreshCount(bool sendEvent) {
    if (!StartNewDay(dailyFreshCount, dailyFreshTime)) return;
    PlayerUtil::I().UpdateDiamondShopDailyFresh(dailyFreshCount, dailyFreshTime);
    if (sendEvent) BEventMgr::I().dispatchEvent(UIEvent::UpdateShopFreshPrice);
}

void CalcDiamondShop::TryToResetDailyEgg(bool sendEvent) {
    if (!StartNewDay(dailyEggCount, dailyEggTime)) return;
    PlayerUtil::I().UpdateDiamondShopDailyEgg(dailyEggCount, dailyEggTime);
    if (sendEvent) BEventMgr::I().dispatchEvent(UIEvent::UpdateVideoEgg);
}
