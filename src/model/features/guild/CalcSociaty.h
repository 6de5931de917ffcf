#pragma once

#include "model/features/StableList.h"
#include "tables/BonusType.h"

struct TableSociatyLevel;

// The bonus that one guild level brings.
struct CalcTech {
    explicit CalcTech(const TableSociatyLevel& row);
    void SetData(int techLv);
    void Reset();

    bool Unlocked = false;
    int Id;
    int cfgLevel;
    double cfgValue;
    BonusType bonusType;
    double bonusValue = 0;
};

// The guild's technologies: all those up to its level are in force.
class CalcSociaty {
public:
    void Init();
    void Reset();
    // A level other than the last one rebuilds every bonus.
    void UpdateTech(int techLv);

    const std::vector<CalcTech*>& GetCalcTeches() const { return Teches; }

    StableList<CalcTech> Teches;

private:
    int preTechLv = 0;
};
