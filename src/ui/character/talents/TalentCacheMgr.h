#pragma once

#include <vector>

#include "contracts/RewardRecords.h"
#include "core/Singleton.h"

struct TalentCacheStruct {
    int talentId = 0;
    int cacheLv = 0;  // levels on top of those applied
    int tabId = 0;
};

// The talent window's plan: levels that are chosen but not yet applied, and the points they leave free.
class TalentCacheMgr : public BSingleton<TalentCacheMgr> {
public:
    // Drops the plan.
    void InitData();

    // False, with nothing changed, when the points do not suffice. The maximum level is the caller's concern.
    bool AddLevel(int talentId, int num);
    // Taking back a talent's last planned level also takes back all that is planned behind it.
    bool SubLevel(int talentId, int num);

    int talentNowPoint() const { return freePoints; }
    bool HasCache() const { return !GetCacheList().empty(); }
    bool HasTabCache(int tab) const;
    int GetCacheLv(int talentId) const;
    // Applied and planned together.
    int GetNowLv(int talentId) const;
    // In the order in which the talents were first planned.
    std::vector<TalentAddInfo> GetCacheList() const;

private:
    TalentCacheStruct& GetCacheStruct(int talentId);

    std::vector<TalentCacheStruct> cacheDic;
    int freePoints = 0;
};
