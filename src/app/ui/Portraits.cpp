/*
 * Looks up the icon of a portrait by its id, or that of the player's own account.
 */
#include "app/ui/Portraits.h"

#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

std::string HeadPortraitIcon(int headId) {
    if (const auto* row = DataCache::GetById<TableHeadPortrait>(headId)) return row->Icon;
    const auto& all = DataCache::GetTable<TableHeadPortrait>();
    // An empty table has no first row to fall back on, so the result is then an empty string.
    return all.empty() ? "" : all.front().Icon;
}

std::string OwnPortraitIcon() { return HeadPortraitIcon(Calculation::I().BaseInfo.AccountInfo.HeadPortraitId); }
