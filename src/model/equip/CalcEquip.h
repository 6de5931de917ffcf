#pragma once

#include <vector>

#include "model/equip/CalcEquipProp.h"

struct EquipInfo;
struct TableEquipment;
struct TableEquipQuality;

// One piece of equipment: a main property fixed by its slot, and as many random ones as its quality allows. Selling
// destroys it, so whoever needs it later keeps its identity rather than its address.
class CalcEquip {
public:
    // The kind must exist (EquipLogic::EquipExists).
    void SetData(const EquipInfo& info);
    void SetData(int id, int equipCfgId, int equipLevel);

    // Keeps the given properties where the table still knows them, and draws the rest.
    void SetExtraProps(const std::vector<int>& propIds);
    std::vector<int> GetExtraPropIdList() const;
    // Draws every extra property anew but the one at `lockIndex`, counted from 1.
    void RandProp(int lockIndex);
    void RefreshMainProp();

    // Common pieces never carry the mark.
    void SetNew(bool state);
    void SetDressed(bool state);
    void SetLocked(bool state);

    void UnDirty() { isDirty = false; }
    void DispatchDirty(bool force = false);

    bool isDirty = false;
    int identityId = 0;
    int cfgId = 0;
    int level = 0;
    bool isNew = false;
    bool dressed = false;
    bool locked = false;
    CalcEquipProp baseProp;
    std::vector<CalcEquipProp> extraProps;
    const TableEquipment* cfgEquip = nullptr;
    const TableEquipQuality* cfgQuality = nullptr;

private:
    CalcEquipProp MakeProp(int propId) const;
};
