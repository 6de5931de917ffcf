#pragma once

#include "playerdata/IUserComp.h"

// A fight's damage that the server has not confirmed yet. Its identity, made as the fight ends, lets the server count
// it once however often it is sent.
struct BossReport {
    std::string id;
    int activityId = 0;
    int bossIndex = 0;
    BigNumber damage{};
    RECORD_FIELDS(id, activityId, bossIndex, damage)
};

// The player's share in the world-boss fights.
class CompWorldActivity : public UserComp<CompWorldActivity> {
public:
    static constexpr std::string_view Key = "CompWorldActivity";

    std::vector<int> rewardIds;  // milestones taken
    int lastAtkBossIndex = 0;
    int atkCount = 0;
    int cacheDiamond = 0;  // won but not yet paid out; the next login pays what is left here
    std::vector<BossReport> unsentReports;
    RECORD_FIELDS(rewardIds, lastAtkBossIndex, atkCount, cacheDiamond, unsentReports)

    void Challenge(int bossIndex);
    // The attempts used, which start again with each new boss.
    int CheckBossAtkCount(int bossId);
    // True the first time only.
    bool GetReward(int id) { return RecordLists::AddOnce(rewardIds, id); }
    void AddCacheDiamond(int value) { AddToCounter(cacheDiamond, value); }
    // The oldest goes when there are too many: the server has been away for longer than any boss lives.
    void KeepReport(BossReport report);
    void ForgetReport(const std::string& id) {
        std::erase_if(unsentReports, [&](auto& kept) { return kept.id == id; });
    }
};
