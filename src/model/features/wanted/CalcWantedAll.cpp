/*
 * Runs the wanted board: it restores the slots, finishes them by the clock, sends heroes out, pays
 * rewards and redraws tasks. Which heroes are busy is not stored separately but read from the
 * slots, so a slot's state also decides who is free. Free and paid refreshes share ReRandAll and
 * differ in the count behind the price, which the free one sets to zero and the paid one raises.
 */
#include "model/features/wanted/CalcWantedAll.h"

#include "contracts/SaveRecords.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/DeviceClock.h"
#include "model/features/Lists.h"
#include "model/features/wanted/WantedRandLogic.h"
#include "playerdata/PlayerUtil.h"
#include "tables/TaskTables.h"

namespace {

constexpr std::array FreshHours = {4, 12, 20};

// The start time of a rewarded slot is when its heroes left. A task begun yesterday and claimed
// today is replaced at once, while one begun today stays empty until a refresh or a later day's
// load.
void RedrawIfStale(CalcWanted& slot) {
    if (slot.curState == WantedStatus::Rewarded && !IsToday(slot.startTime)) {
        slot.TryToReRand(WantedRandLogic::GetWantedRandomConfig());
    }
}

}  // namespace

void CalcWantedAll::SetWantedData(int freshCount, DateTime freshTime, const std::vector<WantedInfo>& saved) {
    wantedList.Clear();
    dailyFreshCount = freshCount;
    dailyFreshTime = freshTime;
    for (const auto& info : saved) {
        auto& slot = wantedList.Add(info);
        // Catches up on time that passed while the game was closed, without events. A slot whose
        // saved quality has no row arrives as None and is drawn afresh below.
        slot.RefreshStateByTime(false);
        if (slot.curState == WantedStatus::None) slot.TryToReRand(WantedRandLogic::GetWantedRandomConfig());
    }
    TryToFreshByNewDay(false);
    for (auto* slot : wantedList) RedrawIfStale(*slot);
}

void CalcWantedAll::UpdatePerSecond() {
    for (auto* slot : wantedList) slot->RefreshStateByTime(true);
    TryToFreshByNewDay(true);
}

void CalcWantedAll::OnFavorLevelChange() {
    const auto* band = WantedRandLogic::GetWantedRandomConfig();
    // Only missing slots are added and the existing ones keep their tasks: with three slots and a
    // limit of five, two are drawn. Without room no event is sent.
    if (!HasRoom(band)) return;
    while (HasRoom(band)) AddSlot().TryToReRand(band);
    BEventMgr::I().dispatchEvent(UIEvent::UpdateWantedCount);
}

bool CalcWantedAll::StartWanted(int id, const std::vector<int>& heroes) {
    auto* slot = GetWanted(id);
    if (!slot || slot->curState != WantedStatus::UnStarted) return false;
    // Every check comes before the first write, so a refused start leaves the slot as it was.
    if (std::ssize(heroes) > slot->cfgWantedQuality->HeroNum) return false;
    // Each is struck off in turn, so that nobody is sent twice.
    auto free = GetAbleHeroIdList();
    for (int hero : heroes) {
        // Nothing to strike off also means that the hero is busy or not owned.
        if (std::erase(free, hero) == 0) return false;
    }
    slot->heros = heroes;
    // From here on the time marks the departure, from which the duration is measured.
    slot->startTime = DateTime::Now();
    slot->curState = WantedStatus::Runing;
    return true;
}

std::optional<std::vector<SimpleRewardInfo>> CalcWantedAll::RecieveWanted(int id) {
    auto* slot = GetWanted(id);
    if (!slot || slot->curState != WantedStatus::Finish) return std::nullopt;
    slot->curState = WantedStatus::Rewarded;
    // The rewards must be drawn before the slot is, because a redraw clears the heroes and
    // replaces the quality they depend on. The state is set first, since a slot that still holds
    // heroes refuses a redraw.
    auto rewards = slot->DrawRewards();
    RedrawIfStale(*slot);
    return rewards;
}

bool CalcWantedAll::HasRewardItem() const {
    return wantedList.Find(&CalcWanted::curState, WantedStatus::Finish) != nullptr;
}

std::vector<int> CalcWantedAll::GetAbleHeroIdList() const {
    auto heroes = Calculation::I().Heros.GetBookData();
    // Heroes of a finished task still count as busy until its reward is claimed.
    std::erase_if(heroes, [this](int hero) { return IsHeroInWorking(hero); });
    return heroes;
}

const CalcWanted* CalcWantedAll::FirstStartable() const {
    // Asks for enough free heroes to fill the slot, although StartWanted also accepts a smaller
    // party.
    const auto free = std::ssize(GetAbleHeroIdList());
    for (const CalcWanted* slot : wantedList) {
        if (slot->curState == WantedStatus::UnStarted && slot->cfgWantedQuality &&
            slot->cfgWantedQuality->HeroNum <= free)
            return slot;
    }
    return nullptr;
}

bool CalcWantedAll::IsHeroInWorking(int heroId) const {
    return std::ranges::any_of(wantedList,
                               [heroId](auto* slot) { return slot->HoldsHeroes() && Contains(slot->heros, heroId); });
}

bool CalcWantedAll::WantedFreshAble() const {
    return wantedList.Find(&CalcWanted::curState, WantedStatus::UnStarted) ||
           HasRoom(WantedRandLogic::GetWantedRandomConfig());
}

int CalcWantedAll::GetFreshPrice() const { return WantedRandLogic::GetFreshPrice(dailyFreshCount); }

void CalcWantedAll::OnUserReRand() {
    // The price follows from this count, so the price of the current refresh has to be read before
    // this call.
    ++dailyFreshCount;
    ReRandAll();
}

bool CalcWantedAll::HasRoom(const TableWantedRandom* band) const {
    // No band means no room, which also ends the loops that add slots.
    return band && std::ssize(wantedList) < band->WantedDailyNum;
}

// Ids continue from the size of the list: the slot added to a board of three gets 4.
CalcWanted& CalcWantedAll::AddSlot() { return wantedList.Add(static_cast<int>(wantedList.size()) + 1); }

void CalcWantedAll::ReRandAll() {
    // Any refresh sets this hour, so a paid one at 12:05 also uses up the free one of 12 o'clock.
    dailyFreshTime = DateTime::Now();
    const auto* band = WantedRandLogic::GetWantedRandomConfig();
    while (HasRoom(band)) AddSlot();
    // Fills the new slots and replaces the old tasks; slots whose heroes are out refuse and stay
    // as they are.
    for (auto* slot : wantedList) slot->TryToReRand(band);
}

DateTime CalcWantedAll::NextFreeRefresh() {
    const DateTime now = DateTime::Now();
    // Finds the first hour strictly later than now, which needs the hours in ascending order. At
    // 12:30 that is 20; at 21:00 none is left, and 24 + 4 hours from midnight gives 4 o'clock
    // tomorrow.
    const auto next = std::ranges::upper_bound(FreshHours, now.Hour());
    return now.Date().AddHours(next != FreshHours.end() ? *next : 24 + FreshHours.front());
}

void CalcWantedAll::TryToFreshByNewDay(bool sendEvent) {
    PullBackToNow(dailyFreshTime);
    // Only the hour is compared: the free refresh goes to those who are playing at the time.
    const int hour = DateTime::Now().Hour();
    const bool due = Contains(FreshHours, hour) && dailyFreshTime.Hour() != hour;
    // An empty board is stocked at any hour, without waiting for the next refresh.
    const bool unstocked = wantedList.empty() && HasRoom(WantedRandLogic::GetWantedRandomConfig());
    if (!due && !unstocked) return;

    dailyFreshCount = 0;
    ReRandAll();
    // Comes after the redraw, which sets the time stored here. The slots have already stored
    // themselves.
    PlayerUtil::I().UpdateWantedDailyFresh(dailyFreshCount, dailyFreshTime);
    if (sendEvent) BEventMgr::I().dispatchEvent(UIEvent::UpdateWantedFreshPrice);
}
