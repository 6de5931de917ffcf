#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"

// What a revive pays and where it restarts, and the player's settings of the upgrade buttons.
class CalcOther {
public:
    void Reset() { *this = {}; }
    void OnRevive();

    BigNumber GetReviveReward(int stage) const;
    static BigNumber CalcReviveRewardAtStage(int stage);
    static double CalcReviveRewardWithHeroLevels();
    // The reward formula before heroes and bonuses, for `stages` above the baseline in a run that reached `stage`.
    static BigNumber StageRelics(double stages, int stage);
    int GetReviveStage(int fromStage) const;
    double GetReviveRatioFromUnion() const;

    // The next step of a button's cycle; -1 stands for "as much as possible".
    static int GetNextAddLevelValue(int curTypeValue, bool hasMax);
    static int GetArtifactNextAddLevelValue(int curTypeValue, bool hasMax);
    // With `upToTenPower`, changes a purchase so that it ends on a round level, even one the gold does not reach.
    int GetUpLevelToTenPower(int startLevel, int upLevels) const;

    void ReCalcReviveReward();
    void RefreshDataByBonusChange(BonusType btype);
    void UnDirty() { isReviveRelicsChange = false; }
    void DispatchDirty();

    BigNumber CurReviveReward;
    bool upToTenPower = false;
    int curHeroLevelAddType = 1;      // Levels.
    int curArtifactLevelAddType = 1;  // Percent of the artifact points.

private:
    bool isReviveRelicsChange = false;
};
