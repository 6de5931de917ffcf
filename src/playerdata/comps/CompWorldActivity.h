#pragma once

#include "playerdata/IUserComp.h"

// The player's share in the world-boss fights.
class CompWorldActivity : public UserComp<CompWorldActivity> {
public:
    static constexpr std::string_view Key = "CompWorldActivity";

    std::vector<int> rewardIds;  // milestones taken
    int lastAtkBossIndex = 0;
    int atkCount = 0;
    int cacheDiamond = 0;  // won but not yet paid out; the next login pays what is left here
    RECORD_FIELDS(rewardIds, lastAtkBossIndex, atkCount, cacheDiamond)

    void Challenge(int bossIndex);
    // The attempts used, which start again with each new boss.
    int CheckBossAtkCount(int bossId);
    // True the first time only.
    bool GetReward(int id) { return RecordLists::AddOnce(rewardIds, id); }
    void AddCacheDiamond(int value) { AddToCounter(cacheDiamond, value); }
};
