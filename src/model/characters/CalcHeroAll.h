#pragma once

#include <deque>
#include <vector>

#include "model/characters/CalcHero.h"

struct NewHeroInfo;

// All companions in table order, their summed damage and the handbook of those ever hired. A hero keeps its address
// for as long as the hub lives.
class CalcHeroAll {
public:
    void SetData(const std::vector<HeroInfo>& friendList);
    void SetHeroDataByUser(const HeroInfo& data);
    void SetBookData(const std::vector<int>& handbooks) { HandbookList = handbooks; }
    void Reset();
    void OnRevive() { ResetAllHeros(); }

    CalcHero* GetHero(int id);
    std::vector<CalcHero*> GetHeroList();
    int FirstHeroId() const { return Heros.empty() ? 0 : Heros.front().intId; }
    BigNumber FirstHeroUnlockCost() const { return Heros.empty() ? BigNumber() : Heros.front().UnlockCost(); }
    int GetUnlockedHeroCount() const;
    // Each rebirth counts as the levels it took.
    double GetHeroTotalLevels() const;
    BigNumber GetTotalDps() const;
    BigNumber GetTotalBaseDps() const;

    // The handbook.
    std::vector<int> GetBookData() const { return HandbookList; }
    bool HasBookData(int heroId) const;
    // The save owns this record.
    ::NewHeroInfo& NewHeroInfo();
    void OpenHandbookPop();
    void ShowAllHero();

    // False for an unknown hero and whenever the hero refuses.
    bool UnlockHero(int id);
    bool UpgradeHero(int id, int levels);
    bool EvolveHero(int id);
    bool RebornHero(int id);
    bool UnlockHeroSkill(int heroId, int skillId);
    bool ResetHero(int id);

    void UpdateHeroSkills();
    void UpdateHeroStats();
    void UpdateTotalDps();
    void RefreshDataByBonusChange(BonusType btype);
    void DispatchDirty();
    void UnDirty();

    BigNumber currentAllHeroDPS;
    BigNumber currentAllHeroBaseDps;
    std::deque<CalcHero> Heros;
    std::vector<int> HandbookList;
    bool DpsChanged = false;  // The hub sums the damage again before the frame ends.

private:
    void ResetAllHeros();
};
