/*
 * Works out the value of an equipment property from its table row, level, quality and slot.
 * SetData stores these inputs and the row, then caches the result in propValue. The slot bonus is
 * read only during the calculation, so a change in it reaches propValue through the next
 * RefreshPropValue.
 */
#include "model/equip/CalcEquipProp.h"

#include <algorithm>

#include "core/Math.h"
#include "core/Utils.h"
#include "model/bonus/StatBonus.h"
#include "model/equip/EquipLogic.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"

namespace {

constexpr int SlotCount = 4;
constexpr int FirstSlotBonus = static_cast<int>(BonusType::EquipMainProp1);
constexpr double UnroundedFrom = 1e7;

// A property either lists a value for each quality, or grows with the level.
BigNumber RawValue(const TableEquipProp& row, int level, int quality) {
    // A list whose single entry is 0 or less counts as no list. Qualities start at 1: from 5, 8,
    // 12, quality 2 takes 8, and quality 4 gives 0.
    const auto& byQuality = row.isEquipQuality;
    if (byQuality.empty() || (byQuality.size() == 1 && byQuality[0] <= 0))
        return BigNumber::Pow(row.EffectBonus, level);
    return quality >= 1 && quality <= std::ssize(byQuality) ? byQuality[quality - 1] : 0;
}

}  // namespace

BigNumber CalcEquipProp::CalcPropValueAtLevel(const TableEquipProp* propCfg, int propLevel, int quality, int position) {
    if (!propCfg) return 0;

    BigNumber value = RawValue(*propCfg, propLevel, quality);
    if (propCfg->isMainType) {
        if (const TableEquipQuality* grade = EquipLogic::GetQuality(quality)) value *= grade->Ratio;
        if (const BonusType scale = GetBonusTypeFromPosition(position); scale != BonusType::None) {
            value *= StatBonusFactor(scale);
        }
    }
    // Large values return here and skip the conversion to double. Below the limit, with Digit 2,
    // 1.234 becomes 1.23 and 0 becomes 0.01.
    if (value >= UnroundedFrom) return value;
    // Never so small that it shows as nothing.
    return std::max(Math::Round(value.ToDouble(), propCfg->Digit), 1 / Math::Pow10(propCfg->Digit));
}

BonusType CalcEquipProp::GetBonusTypeFromPosition(int position) {
    // Needs the four slot bonuses to follow one another in the enum: slot 3 is the first plus 2.
    return position >= 1 && position <= SlotCount ? static_cast<BonusType>(FirstSlotBonus + position - 1)
                                                  : BonusType::None;
}

int CalcEquipProp::GetPositionFromBonusType(BonusType bType) {
    const int position = static_cast<int>(bType) - FirstSlotBonus + 1;
    return position >= 1 && position <= SlotCount ? position : 0;
}

void CalcEquipProp::SetData(int id, int level, int quality, int position) {
    propId = id;
    calcLevel = level;
    calcQuality = quality;
    propPosition = position;
    cfgProp = DataCache::GetById<TableEquipProp>(id);
    propType = cfgProp ? Utils::GetEnum<BonusType>(cfgProp->Type) : BonusType::None;
    // Must come last, as it reads the fields set above. An unknown id leaves a null row, and the
    // value is 0.
    RefreshPropValue();
}
