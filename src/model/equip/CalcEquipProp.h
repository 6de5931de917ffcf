#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"

struct TableEquipProp;

// One property of a piece of equipment: a bonus and its value.
class CalcEquipProp {
public:
    static BigNumber CalcPropValueAtLevel(const TableEquipProp* propCfg, int propLevel, int quality, int position);
    // The bonus that scales the main property worn in a slot, and back.
    static BonusType GetBonusTypeFromPosition(int position);
    static int GetPositionFromBonusType(BonusType bType);

    void SetData(int id, int level, int quality, int position);
    void RefreshPropValue() { propValue = CalcPropValueAtLevel(cfgProp, calcLevel, calcQuality, propPosition); }

    int propId = 0;
    int propPosition = 0;
    BonusType propType = BonusType::None;
    BigNumber propValue;
    int calcLevel = 0;
    int calcQuality = 0;
    const TableEquipProp* cfgProp = nullptr;
};
