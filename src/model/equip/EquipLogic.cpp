/*
 * Answers lookups in the equipment tables and makes the random choices for extra properties and
 * levels. RandEquipLevel draws within the range that GetEquipLevelRange derives from the player's
 * history stage.
 */
#include "model/equip/EquipLogic.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "core/Math.h"
#include "core/Util.h"
#include "model/Calculation.h"
#include "playerdata/RecordLists.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"

bool EquipLogic::EquipExists(int cfgId) {
    const auto* row = DataCache::GetById<TableEquipment>(cfgId);
    // The quality row must exist too, as a piece's price is read from its quality.
    return row && GetQuality(row->Quality);
}

bool EquipLogic::PropExsits(int id) { return DataCache::GetById<TableEquipProp>(id) != nullptr; }

const TableEquipQuality* EquipLogic::GetQuality(int quality) { return DataCache::GetById<TableEquipQuality>(quality); }

int EquipLogic::GetPositionProp(int position) {
    const auto* row = DataCache::GetById<TableEquipPosition>(position);
    return row ? row->BasePropId : 0;
}

int EquipLogic::RandProp(const std::vector<int>& exceptIds) {
    const auto pool = DataCache::GetTableDataList<TableEquipProp>(
        [&](const TableEquipProp& row) { return !row.isMainType && !RecordLists::Contains(exceptIds, row.ID); });
    // The second call excludes nothing, so it cannot recurse again.
    if (pool.empty()) return exceptIds.empty() ? 0 : RandProp({});
    return pool[Util::RandomInt(0, static_cast<int>(pool.size()))]->ID;
}

EquipLevelRange EquipLogic::GetEquipLevelRange(int maxStage) {
    const CalcUtil& tuning = CalcUtil::I();
    // Stages up to EquipLevelReviveStage add nothing, and both bounds are then 1. If that is 10,
    // the separation 100 and the ratios 0.5 and 0.2, stage 160 lies 150 beyond: 100 × 0.5 + 50 ×
    // 0.2 = 60. Range factors of 0.9 and 1.1 then give levels 54 to 66.
    const int beyond = std::max(0, maxStage - tuning.EquipLevelReviveStage);
    const int early = std::min(beyond, tuning.EquipLevelSepStage);
    const float level = tuning.EquipLevelRatio1 * static_cast<float>(early) +
                        tuning.EquipLevelRatio2 * static_cast<float>(beyond - early);
    const auto bound = [&](float factor) { return std::max(1, Math::RoundToInt(factor * level)); };
    return {bound(tuning.EquipLevelRange.front()), bound(tuning.EquipLevelRange.back())};
}

int EquipLogic::RandEquipLevel() {
    const auto [minLevel, maxLevel] = GetEquipLevelRange(Calculation::I().HistoryStage());
    return Util::RandomInt(minLevel, maxLevel, true);
}
