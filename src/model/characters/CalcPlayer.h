#pragma once

#include "model/characters/ICalcCharacterBase.h"

struct HeroInfo;

// The hero who strikes when the player taps. Its level has no cap.
class CalcPlayer : public ICalcCharacterBase {
public:
    void SetData(const HeroInfo& playerInfo);
    void Reset() override;
    void OnRevive() { Reset(); }
    bool IsPlayer() const override { return true; }

    // The caller has paid.
    void UpgradeLevels(int levels);

    // Prices: cheap early levels are priced one by one, later ones as a geometric series.
    static int LevelTo2ndCurveUpgradeCost();
    static BigNumber GetUpgradeCostByLevel(int iLevel);
    BigNumber GetUpgradeCostByMultiLevels(int iLevels) const;
    BigNumber UpgradeCost(int levels) const override { return GetUpgradeCostByMultiLevels(levels); }
    // Always counts from the current level.
    int GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& iGold, int startLevel = -1) const override;

    // Tap damage.
    BigNumber GetAttackDamageByLevel(int iLevel) const;
    BigNumber GetDamageDiffBetweenLevel(int fromLevel, int toLevel) const;
    BigNumber GetDamageFromDps() const;
    BigNumber GetTotalTapBonus() const;
    BigNumber GetTotalDamageBonus() const;

    void UpdateStats() override;
    void UpdateTapDamage();
    void UpdateNextLevelCost() override { nextLevelCost = GetUpgradeCostByLevel(currentLevel); }
    void UpdateCriticalChance() override;
    void UpdateCriticalDamageMultiplier() override;
    void RefreshDataByBonusChange(BonusType btype);
    void DispatchDirty() override;

private:
    bool isDamageChanged = false;
};
