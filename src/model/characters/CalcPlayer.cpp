/*
 * Works out the prices of the tapping hero's levels and the damage of a tap. SetData only loads
 * the level and the table row, so UpdateStats has to follow before the numbers are right. A new
 * level recomputes everything, while a changed bonus refreshes just what depends on it. Tap damage
 * includes a share of the companions' cached base damage, so that total has to be current before
 * UpdateTapDamage runs.
 */
#include "model/characters/CalcPlayer.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "config/UserDefault.h"
#include "contracts/GameEvent.h"
#include "contracts/SaveRecords.h"
#include "core/BEventMgr.h"
#include "model/CalcOther.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/RecordLists.h"

namespace {

// Before rounding. The factor in front grows with the level until the second curve begins.
BigNumber LevelPrice(int level) {
    const CalcUtil& tuning = CalcUtil::I();
    // With a limit of 25 and an offset of 20, level 3 gives a factor of 23, and from level 5 on it
    // stays at 25.
    const double factor = std::min<double>(tuning.TapCostSlowDownLevel, 1.0 * level + tuning.InitialPlayerCostOffset);
    return factor * BigNumber::Pow(tuning.PlayerUpgradeBase, level) * (1 - StatBonusValue(BonusType::AllUpgradeCost));
}

}  // namespace

void CalcPlayer::SetData(const HeroInfo& playerInfo) {
    currentLevel = playerInfo.level;
    ParseTableData(UserDefault::I().PlayerHeroId);
}

void CalcPlayer::Reset() {
    currentLevel = 1;
    UpdateStats();
}

void CalcPlayer::UpgradeLevels(int levels) {
    AddToCounter(currentLevel, levels);
    UpdateStats();
}

// The level at which the factor in LevelPrice reaches its limit. From here each price is
// PlayerUpgradeBase times the one before, which SeriesPrice and SeriesLevels rely on.
int CalcPlayer::LevelTo2ndCurveUpgradeCost() {
    return CalcUtil::I().TapCostSlowDownLevel - CalcUtil::I().InitialPlayerCostOffset;
}

BigNumber CalcPlayer::GetUpgradeCostByLevel(int iLevel) { return LevelPrice(iLevel).Ceil(); }

BigNumber CalcPlayer::GetUpgradeCostByMultiLevels(int iLevels) const {
    BigNumber price;
    int level = currentLevel;
    // Each early level is rounded up by itself, as when bought singly. What is left of `iLevels`
    // afterwards belongs to the series, which starts at the `level` reached here.
    for (; iLevels > 0 && level < LevelTo2ndCurveUpgradeCost(); --iLevels) price += GetUpgradeCostByLevel(level++);
    if (iLevels > 0) price += SeriesPrice(LevelPrice(level), CalcUtil::I().PlayerUpgradeBase, iLevels);
    return price.Ceil();
}

int CalcPlayer::GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& iGold, int) const {
    BigNumber gold = iGold;
    int level = currentLevel;
    for (; level < LevelTo2ndCurveUpgradeCost(); ++level) {
        gold -= GetUpgradeCostByLevel(level);
        // Leaves before `level` advances, so the level that could not be paid is not counted. With
        // 25 gold and prices of 10, 11 and 12, the gold runs 15, 4, -8 and the count is 2. The
        // negative rest also skips the series below.
        if (gold < 0) break;
    }
    int affordable = level - currentLevel;
    if (gold > 0) affordable += SeriesLevels(LevelPrice(level), CalcUtil::I().PlayerUpgradeBase, gold);
    return Calculation::I().OtherProperty.GetUpLevelToTenPower(currentLevel, std::max(1, affordable));
}

BigNumber CalcPlayer::GetAttackDamageByLevel(int iLevel) const {
    const BigNumber base = iLevel * GetLevelRatio(iLevel) + GetDamageFromDps();
    return BigNumber::Max(base * GetTotalTapBonus() * GetTotalDamageBonus(), 1);
}

BigNumber CalcPlayer::GetDamageDiffBetweenLevel(int fromLevel, int toLevel) const {
    // Equal levels return here because the minimum of 1 below would otherwise report a gain.
    if (fromLevel == toLevel) return 0;
    const auto [low, high] = std::minmax(fromLevel, toLevel);
    // The share from the companions is left out, since it does not depend on the level and cancels
    // in the difference.
    const BigNumber gain = high * GetLevelRatio(high) - low * GetLevelRatio(low);
    return BigNumber::Max(gain * GetTotalDamageBonus() * GetTotalTapBonus(), 1);
}

BigNumber CalcPlayer::GetDamageFromDps() const {
    // With a base sum of 300, an attack speed bonus of 0.5 and a share of 0.1, this gives 300 /
    // 1.5 * 0.1 = 20.
    return StatBonus(BonusType::TapDamageFromDPS) *
           (Calculation::I().Heros.currentAllHeroBaseDps / (StatBonus(BonusType::AttackSpeed) + 1));
}

BigNumber CalcPlayer::GetTotalTapBonus() const { return StatBonus(BonusType::TapDamage); }

BigNumber CalcPlayer::GetTotalDamageBonus() const {
    return StatBonusFactor(BonusType::DamageAll) * ReviveDamageFactor();
}

void CalcPlayer::UpdateStats() {
    ICalcCharacterBase::UpdateStats();
    UpdateTapDamage();
}

void CalcPlayer::UpdateTapDamage() {
    isDirty = true;
    isDamageChanged = true;
    currentDamage = GetAttackDamageByLevel(currentLevel).Round();
}

void CalcPlayer::UpdateCriticalChance() {
    isDirty = true;
    critChange = CalcUtil::I().CriticalChanceBase + StatBonusValue(BonusType::CritChance) +
                 StatBonusValue(BonusType::PlayerCritChance);
}

void CalcPlayer::UpdateCriticalDamageMultiplier() { SetCriticalDamage(BonusType::PlayerCritDamage); }

void CalcPlayer::RefreshDataByBonusChange(BonusType btype) {
    using enum BonusType;
    switch (btype) {
        case DamageAll:
        case TapDamage:
        case TapDamageFromDPS:
        case DamageFromReviveNum:
        // Attack speed matters to a tap only through the divisor in GetDamageFromDps.
        case AttackSpeed: UpdateTapDamage(); break;
        case CritChance:
        case PlayerCritChance: UpdateCriticalChance(); break;
        case CritDamage:
        case PlayerCritDamage: UpdateCriticalDamageMultiplier(); break;
        case AllUpgradeCost: UpdateNextLevelCost(); break;
        default: MarkIfSceneReads(btype);
    }
}

void CalcPlayer::DispatchDirty() {
    ICalcCharacterBase::DispatchDirty();
    if (std::exchange(isDamageChanged, false)) {
        BEventMgr::I().dispatchEvent(GameEvent::UpdatePlayerTapDamage, currentDamage);
    }
}
