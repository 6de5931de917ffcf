/*
 * Takes one slot of the board through its states: drawn, running, finished by the clock, and
 * rewarded until the next draw. SetQuality sets the quality, its table row and the state together,
 * so that the other methods can use the row in any state but None. Draws and finishes are stored
 * at once.
 */
#include "model/features/wanted/CalcWanted.h"

#include "contracts/SaveRecords.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/features/DeviceClock.h"
#include "model/features/wanted/WantedRandLogic.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

CalcWanted::CalcWanted(const WantedInfo& info)
    : wantedId(info.id), startTime(info.startTime), heros(info.heros), themeId(info.themeId) {
    SetQuality(info.quality, info.state);
    // Surplus heroes are cut from the end and become free: of five saved with room for three, the
    // first three stay.
    if (HoldsHeroes() && std::ssize(heros) > cfgWantedQuality->HeroNum) heros.resize(cfgWantedQuality->HeroNum);
}

void CalcWanted::SetQuality(int quality, WantedStatus state) {
    curQuality = quality;
    cfgWantedQuality = DataCache::GetById<TableWantedQuality>(quality);
    // A quality without a row empties the slot, whatever state was saved.
    curState = cfgWantedQuality ? state : WantedStatus::None;
}

bool CalcWanted::TryToReRand(const TableWantedRandom* band) {
    if (!band || HoldsHeroes()) return false;
    heros.clear();
    startTime = DateTime::Now();
    SetQuality(WantedRandLogic::RandOneWantedQuality(*band), WantedStatus::UnStarted);
    PlayerUtil::I().UpdateWantedInfo(*this);
    return true;
}

void CalcWanted::RefreshStateByTime(bool sendChange) {
    if (curState != WantedStatus::Runing) return;
    PullBackToNow(startTime);
    if (Utils::SecondsFromNow(startTime) < cfgWantedQuality->Duration) return;
    curState = WantedStatus::Finish;
    // Stored even when no event is wanted, as during loading.
    PlayerUtil::I().UpdateWantedInfo(*this);
    if (sendChange) BEventMgr::I().dispatchEvent(UIEvent::UpdateWantedItem, wantedId);
}

// Foods are drawn anew on each call, so a claim must call this once and keep the result.
std::vector<SimpleRewardInfo> CalcWanted::DrawRewards() const {
    std::vector<SimpleRewardInfo> rewards;
    for (int hero : heros) rewards.push_back({RewardType::HeroFavorExp, hero, cfgWantedQuality->WantedFavorEXP});
    int foodQuality = 0;
    for (int count : cfgWantedQuality->WantedGiftNum) {
        // The position in the list is the quality, counted from 1: {2, 0, 1} asks for two foods of
        // quality 1, none of 2 and one of 3.
        const auto foods = WantedRandLogic::GetRandFoodRewardListByQuality(++foodQuality, count);
        rewards.insert(rewards.end(), foods.begin(), foods.end());
    }
    return rewards;
}
