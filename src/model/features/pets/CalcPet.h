#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"

struct TablePet;

// One owned pet. It gives its full properties while it fights and a share of them while it rests.
class CalcPet {
public:
    struct Props {
        BigNumber mainProp;
        BigNumber extraProp;
    };
    // The way to the next level at which a resting pet's share grows.
    struct Progress {
        int cur = 0;
        int max = 0;
        float progress = 0;
    };

    CalcPet(int id, int level);
    void UpdateStats();
    void SetUsing(bool fights);

    Props GetProp(bool inUse) const;
    double GetRatio(bool inUse) const;
    static double GetIdlePropRatioAtLevel(int lv);
    int GetNextBlockLevel() const;
    double GetNextLevelRatio() const { return GetIdlePropRatioAtLevel(GetNextBlockLevel()); }
    Progress GetPropProgress() const;

    bool isDirty = false;
    int cfgId;
    int currentLevel;
    bool isUsing = false;
    BigNumber damageValue;
    BonusType propType = BonusType::None;
    BigNumber propValue;
    const TablePet* petCfg;  // null for a saved pet that the table has lost
};
