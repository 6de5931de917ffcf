#pragma once

#include <vector>

struct TableEquipQuality;

struct EquipLevelRange {
    int minLevel = 1;
    int maxLevel = 1;
};

// The equipment tables, the draw of extra properties and the level of new pieces.
class EquipLogic {
public:
    static bool EquipExists(int cfgId);
    static bool PropExsits(int id);
    static const TableEquipQuality* GetQuality(int quality);
    // The id of a slot's main property.
    static int GetPositionProp(int position);

    // An extra property that is not among `exceptIds`; a repeat when they leave none, 0 when the table has none.
    static int RandProp(const std::vector<int>& exceptIds);

    static EquipLevelRange GetEquipLevelRange(int maxStage);
    static int RandEquipLevel();
};
