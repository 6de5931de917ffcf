#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "tables/BonusType.h"

class CalcHero;
class ICalcCharacterBase;

// Spends the gold on the player and the companions in turn, through the same actions as the player's buttons.
class CalcAutoLevelUp {
public:
    static constexpr float DoUpgradeInterval = 0.1f;
    static constexpr int MaxCheckCount = 10;

    void Reset() { *this = {}; }
    void InitHeroList();
    void SetOpenStatus(bool state) { isOpen = state; }
    void WaitTime(float waitTime) { dtUpTime = -waitTime; }

    void UpdateStats();
    void RefreshDataByBonusChange(BonusType type);
    void UpdatePerFrame();
    // Makes at most one purchase.
    void DoAutoUpgrade();

    bool isOpen = false;
    int stageLimit = 0;  // The last stage on which it works.

private:
    static bool TryToUpgrade(ICalcCharacterBase& role, const BigNumber& gold);
    static bool TryNextStep(const CalcHero& hero);

    float dtUpTime = 0;
    std::vector<ICalcCharacterBase*> cloneHeros;  // The player, then the companions from the dearest down.
    size_t lastIndex = 0;
};
