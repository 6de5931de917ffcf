#pragma once

#include <optional>

#include "model/features/StableList.h"
#include "model/features/wanted/CalcWanted.h"

// The wanted board: tasks that heroes are sent on. It grows with their favour and is redrawn three times a day.
class CalcWantedAll {
public:
    void SetWantedData(int freshCount, DateTime freshTime, const std::vector<WantedInfo>& saved);
    void Reset() { *this = {}; }

    void UpdatePerSecond();
    void OnDayChange() { UpdatePerSecond(); }
    void OnTimeChange() { UpdatePerSecond(); }
    void OnFavorLevelChange();

    CalcWanted* GetWanted(int id) const { return wantedList.Find(&CalcWanted::wantedId, id); }
    bool StartWanted(int id, const std::vector<int>& heroes);
    // The rewards, or nothing when the task is not finished.
    std::optional<std::vector<SimpleRewardInfo>> RecieveWanted(int id);
    bool HasRewardItem() const;
    bool WantedTipAble() const { return HasRewardItem(); }

    std::vector<int> GetAbleHeroIdList() const;
    bool IsHeroInWorking(int heroId) const;
    // The first task that waits for heroes and that the free ones fill; null when there is none.
    const CalcWanted* FirstStartable() const;

    static DateTime NextFreeRefresh();

    // The paid refresh.
    bool WantedFreshAble() const;
    int GetFreshPrice() const;
    void OnUserReRand();

    int dailyFreshCount = 0;  // paid refreshes since the last free one
    DateTime dailyFreshTime;
    StableList<CalcWanted> wantedList;

private:
    bool HasRoom(const TableWantedRandom* band) const;
    CalcWanted& AddSlot();
    void ReRandAll();
    void TryToFreshByNewDay(bool sendEvent);
};
