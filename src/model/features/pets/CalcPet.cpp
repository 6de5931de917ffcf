/*
 * Computes a pet's damage and extra property from its table row, its level and whether it fights.
 * The results are cached in damageValue and propValue, so UpdateStats must run again after
 * anything they depend on changes; SetUsing does so itself.
 */
#include "model/features/pets/CalcPet.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "core/Utils.h"
#include "model/bonus/StatBonus.h"
#include "tables/TableLogic.h"
#include "tables/Tables.h"

namespace {

// From this level a fighting pet gives more than its full properties.
constexpr int VeteranLevel = 100;

}  // namespace

CalcPet::CalcPet(int id, int level) : cfgId(id), currentLevel(level), petCfg(DataCache::GetById<TablePet>(id)) {
    if (petCfg) propType = Utils::GetEnum<BonusType>(petCfg->ExtraPropType);
    UpdateStats();
}

void CalcPet::UpdateStats() {
    const Props props = GetProp(isUsing);
    damageValue = props.mainProp;
    propValue = props.extraProp;
}

void CalcPet::SetUsing(bool fights) {
    isUsing = fights;
    UpdateStats();
}

CalcPet::Props CalcPet::GetProp(bool inUse) const {
    // A pet without a row or a level yields default values instead of failing.
    if (!petCfg || currentLevel <= 0) return {};
    const double ratio = GetRatio(inUse);
    BigNumber extra = ratio * petCfg->ExtraPropIncrease * currentLevel;
    if (TableLogic::IsMultiBonus(propType)) extra *= StatBonusFactor(BonusType::PetSubSkill);
    // The extra property is returned as a factor: a ratio of 0.5, an increase of 0.02 and level 10
    // give 0.1, hence 1.1.
    return {ratio * (petCfg->AttackValue + petCfg->AttackIncrease * (currentLevel - 1)), extra + 1};
}

double CalcPet::GetRatio(bool inUse) const {
    if (!inUse) return GetIdlePropRatioAtLevel(currentLevel);
    return currentLevel < VeteranLevel ? CalcUtil::I().PetUsingPropRatio1 : CalcUtil::I().PetUsingPropRatio2;
}

double CalcPet::GetIdlePropRatioAtLevel(int lv) {
    const auto& tuning = CalcUtil::I();
    const int blocks = lv / tuning.PetIdleLvInterval;
    if (blocks <= 0) return tuning.PetIdleRatioInit;
    // With an interval of 10 and an increase of 0.05, level 34 has 3 full blocks and a ratio of
    // 0.15; the ratio stops at 1.
    return std::min(1.f, tuning.PetIdleValueIncrease * static_cast<float>(blocks));
}

int CalcPet::GetNextBlockLevel() const {
    const int interval = CalcUtil::I().PetIdleLvInterval;
    // A level on a boundary aims for the next one: with an interval of 10, level 20 gives 30.
    return interval * (currentLevel / interval + 1);
}

CalcPet::Progress CalcPet::GetPropProgress() const {
    const int interval = CalcUtil::I().PetIdleLvInterval;
    return {currentLevel, GetNextBlockLevel(),
            static_cast<float>(currentLevel % interval) / static_cast<float>(interval)};
}
