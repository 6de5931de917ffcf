/*
 * Tracks which pieces of a suit were obtained and which step of its bonus they reach. The
 * constructor copies pieces and steps from the table row, and TryToActiveByEquip marks a piece and
 * moves curActiveStep and propValue together. A new step's value replaces the previous one.
 */
#include "model/features/suits/CalcSuit.h"

#include "core/Utils.h"
#include "model/features/Lists.h"
#include "tables/Tables.h"

CalcSuit::CalcSuit(const TableSuit& row)
    : cfgId(row.SuitId),
      belongId(row.BelongId),
      cfgSuit(&row),
      cfgHero(DataCache::GetById<TableHero>(row.BelongId)),
      propType(Utils::GetEnum<BonusType>(row.BonusType)) {
    for (int equipId : row.Equips) equipList.push_back({equipId, false});
    for (int i = 0; i < std::ssize(row.ActiveEquipNum); ++i) {
        // Steps count from 1, because a curActiveStep of 0 means that none is reached.
        cfgStepInfo.push_back({i + 1, row.ActiveEquipNum[i], AtOrLast(row.ActiveValue, i)});
    }
}

void CalcSuit::Reset() { *this = CalcSuit(*cfgSuit); }

bool CalcSuit::TryToActiveByEquip(int equipId) {
    auto* piece = FindBy(equipList, &SuitEquipActiveInfo::equipId, equipId);
    if (!piece || piece->isActive) return false;
    piece->isActive = true;

    // The count includes the piece just marked. With steps at 2 and 4 pieces, the third piece
    // finds step 1 again and returns false.
    const auto* step = GetSuitActiveStep(GetCurrentActiveEquipCount());
    if (!step || step->step == curActiveStep) return false;
    curActiveStep = step->step;
    propValue = step->propValue;
    isDirty = true;
    return true;
}

bool CalcSuit::IsIncludeEquip(int equipId) const { return Contains(cfgSuit->Equips, equipId); }

int CalcSuit::GetCurrentActiveEquipCount() const {
    return static_cast<int>(std::ranges::count_if(equipList, &SuitEquipActiveInfo::isActive));
}

const SuitStepPropInfo* CalcSuit::GetSuitActiveStep(int activeEquipNum) const {
    const SuitStepPropInfo* reached = nullptr;
    for (const auto& step : cfgStepInfo) {
        // Stopping here relies on ActiveEquipNum being in ascending order.
        if (step.equipNum > activeEquipNum) break;
        reached = &step;
    }
    return reached;
}
