#pragma once

#include "tables/BonusType.h"

// The mana that active skills spend. It never leaves the range from 0 to its maximum.
class CalcMp {
public:
    void Reset() { *this = {}; }
    void SetData(int curMp) { mp = curMp; }

    // Adds `delta`, or with `isForceTo` sets the mana to it.
    void AddMp(double delta, bool isForceTo = false);
    void ReturnMp(int num);
    void RecoverMp() { AddMp(mpRecover); }
    void RecoverToFull();
    // False, and nothing changes, when the mana does not cover the cost.
    bool CostMp(int costNum);
    // The whole mana that a tap drained from its target, or -1 when it drained none.
    int OnDamageSuckMp();

    void UpdateStats();
    void RefreshDataByBonusChange(BonusType btype);
    void UnDirty() { isDirty = false; }
    void DispatchDirty();

    bool isDirty = false;
    double mp = 0;
    double mpMax = 0;
    double mpRecover = 0;  // Per second.
    double mpSuck = 0;
    double mpSuckChance = 0;
    double mpReturn = 0;  // Share of a skill's cost that comes back.
};
