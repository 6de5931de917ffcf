/*
 * Keeps the planned talent levels and the points left beside them. InitData takes the free points
 * from Calculation; after that AddLevel and SubLevel move points between freePoints and the
 * entries, both priced by Price. Applied levels stay in Calculation and are only read here, so
 * InitData has to run again once they change.
 */
#include "ui/character/talents/TalentCacheMgr.h"

#include <algorithm>

#include "model/Calculation.h"
#include "model/features/talents/CalcTalentAll.h"

namespace {

// Unlocking gives level 1 at its own price. From 0 to 3 costs the unlock price plus the steps from
// 1 to 3; from 2 to 3 costs just that step.
int Price(const CalcTalent& talent, int from, int to) {
    return from <= 0 ? talent.GetUnlockPoint() + talent.GetLvToLvPoint(1, to) : talent.GetLvToLvPoint(from, to);
}

}  // namespace

void TalentCacheMgr::InitData() {
    cacheDic.clear();
    freePoints = Calculation::I().GetNowTalentPoint();
}

bool TalentCacheMgr::AddLevel(int talentId, int num) {
    const CalcTalent* talent = Calculation::I().GetTalent(talentId);
    if (!talent) return false;
    const int now = GetNowLv(talentId);
    const int price = Price(*talent, now, now + num);
    if (price > freePoints) return false;

    GetCacheStruct(talentId).cacheLv += num;
    freePoints -= price;
    return true;
}

bool TalentCacheMgr::SubLevel(int talentId, int num) {
    const int planned = GetCacheLv(talentId);
    if (planned <= 0) return false;

    // Read before the plan shrinks, since GetNowLv includes it. With 2 levels applied, 3 planned
    // and num 5, removed is 3 and the refund is Price from 2 to 5.
    const int before = GetNowLv(talentId);
    const int removed = std::min(planned, num);
    GetCacheStruct(talentId).cacheLv -= removed;
    freePoints += Price(*Calculation::I().GetTalent(talentId), before - removed, before);

    if (removed == planned) {
        for (const CalcTalent* other : Calculation::I().TalentAll.GetCalcTalents()) {
            // A follower without planned levels returns false at once, which ends the recursion.
            if (other->frontId == talentId) SubLevel(other->talentId, GetCacheLv(other->talentId));
        }
    }
    return true;
}

bool TalentCacheMgr::HasTabCache(int tab) const {
    return std::ranges::any_of(cacheDic, [=](const auto& entry) { return entry.tabId == tab && entry.cacheLv > 0; });
}

int TalentCacheMgr::GetCacheLv(int talentId) const {
    const auto entry = std::ranges::find(cacheDic, talentId, &TalentCacheStruct::talentId);
    return entry == cacheDic.end() ? 0 : entry->cacheLv;
}

int TalentCacheMgr::GetNowLv(int talentId) const {
    return Calculation::I().GetTalentLv(talentId) + GetCacheLv(talentId);
}

std::vector<TalentAddInfo> TalentCacheMgr::GetCacheList() const {
    std::vector<TalentAddInfo> plan;
    for (const TalentCacheStruct& entry : cacheDic) {
        if (entry.cacheLv > 0) plan.push_back({entry.talentId, entry.cacheLv});
    }
    return plan;
}

// The reference points into a vector and may dangle after the next new entry, so use it at once. A
// new entry needs a known talent id. Emptied entries stay at level 0, which is why readers test
// cacheLv.
TalentCacheStruct& TalentCacheMgr::GetCacheStruct(int talentId) {
    const auto entry = std::ranges::find(cacheDic, talentId, &TalentCacheStruct::talentId);
    if (entry != cacheDic.end()) return *entry;
    return cacheDic.emplace_back(TalentCacheStruct{talentId, 0, Calculation::I().GetTalent(talentId)->cfgTab});
}
