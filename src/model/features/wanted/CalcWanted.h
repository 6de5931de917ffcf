#pragma once

#include <vector>

#include "contracts/GameEnums.h"
#include "contracts/RewardRecords.h"
#include "core/DateTime.h"
#include "tables/TableEnums.h"

struct TableWantedQuality;
struct TableWantedRandom;
struct WantedInfo;

// One slot of the wanted board and the task it holds.
class CalcWanted {
public:
    explicit CalcWanted(int id) : wantedId(id) {}
    explicit CalcWanted(const WantedInfo& info);

    // Draws a new task, unless heroes are out on this one.
    bool TryToReRand(const TableWantedRandom* band);
    void RefreshStateByTime(bool sendChange);

    // Its heroes stay away until the reward is claimed.
    bool HoldsHeroes() const { return curState == WantedStatus::Runing || curState == WantedStatus::Finish; }
    // Favour for every hero sent, then freshly drawn foods.
    std::vector<SimpleRewardInfo> DrawRewards() const;

    int wantedId;
    int curQuality = 0;
    WantedStatus curState = WantedStatus::None;
    DateTime startTime;  // when it was drawn, then when the heroes left
    std::vector<int> heros;
    int themeId = 1001;
    const TableWantedQuality* cfgWantedQuality = nullptr;  // null only in the state None

private:
    void SetQuality(int quality, WantedStatus state);
};
