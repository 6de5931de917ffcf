/*
 * Loads a fighter's table row, resets its shared stats and supplies the price arithmetic that the
 * derived classes build on. UpdateStats sets the table values first and then calls the derived
 * class's own price and critical hit updates.
 */
#include "model/characters/ICalcCharacterBase.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/StatBonus.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

void ICalcCharacterBase::ParseTableData(int id) {
    intId = id;
    const auto* row = DataCache::GetById<TableHero>(id);
    // An unknown id still replaces intId, but leaves the other values as they were.
    if (!row) return;

    calcLv = row->CalculateLevel;
    lvRatioId = row->LevelRatioId;
    heroType = Utils::GetEnum<HeroType>(row->HeroType);
    cfgDPS = row->DPS;
    cfgAtkTime = row->AtkTime;
    purchaseCostList.clear();
    for (const std::string& cost : row->PurchaseCost) purchaseCostList.emplace_back(cost);
}

void ICalcCharacterBase::UpdateStats() {
    isDirty = true;
    currentAtkTime = cfgAtkTime;
    currentDPS = cfgDPS;
    UpdateNextLevelCost();
    UpdateCriticalChance();
    UpdateCriticalDamageMultiplier();
}

void ICalcCharacterBase::SetCriticalDamage(BonusType ownType) {
    isDirty = true;
    critDamage = (CalcUtil::I().CriticalDamageBase * StatBonusFactor(BonusType::CritDamage) * StatBonusFactor(ownType))
                     .ToDouble();
}

void ICalcCharacterBase::MarkIfSceneReads(BonusType type) {
    isDirty |= type == BonusType::DamageBoss || type == BonusType::DamageMinion || type == BonusType::MoveSpeed;
}

void ICalcCharacterBase::DispatchDirty() {
    if (!std::exchange(isDirty, false)) return;
    BEventMgr::I().dispatchEvent(GameEvent::UpdateHeroProperty, std::vector{GameParamFormatter::FormatHero(*this)});
}

BigNumber ICalcCharacterBase::ReviveDamageFactor() {
    const BigNumber perRevive = StatBonus(BonusType::DamageFromReviveNum);
    // A bonus of 3 gives 12 after 4 revives, and still 3 before the first. A bonus of 1 or less
    // changes nothing.
    return perRevive > 1 ? perRevive * std::max(1, Calculation::I().ReviveNum()) : BigNumber(1);
}

BigNumber ICalcCharacterBase::SeriesPrice(const BigNumber& first, double growth, int levels) {
    // Three levels from 10 with growth 2 cost 10 * (8 - 1) / 1 = 70, the same as 10 + 20 + 40.
    // Growth must not be 1, which would divide by zero.
    return first * (BigNumber::Pow(growth, levels) - 1) / (growth - 1);
}

int ICalcCharacterBase::SeriesLevels(const BigNumber& first, double growth, const BigNumber& gold) {
    // SeriesPrice solved for the level count: 70 gold at the same prices gives log2(70 * 1 / 10 +
    // 1) = 3.
    return std::max(0, Math::ToInt(BigNumber::Log(gold * (growth - 1) / first + 1, growth)));
}
