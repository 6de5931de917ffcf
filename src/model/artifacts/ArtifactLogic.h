#pragma once

#include "core/BigNumber.h"

struct TableArtifact;

// What artifacts and their levels cost in artifact points.
class ArtifactLogic {
public:
    // Levels below this are priced one by one; beyond it the price curve is integrated.
    static constexpr int CalcCostSplit = 1000;

    // The price of a new artifact when `artNum` are owned.
    static BigNumber GetArtifactCost(int artNum);
    static BigNumber GetPreUpgradeCostByLevel(const TableArtifact& cfg, int level);
    // Levels beyond the split are priced only as far as the offer `relicsNum` reaches them. 0 without a row.
    static BigNumber GetUpgradeCostByMultiLevels(const BigNumber& curLevel, const BigNumber& upLevels,
                                                 const TableArtifact* cfg, const BigNumber& relicsNum);
    // Below the split at least 1, affordable or not; beyond it not capped at the artifact's highest level.
    static BigNumber GetNumLevelsToUnlockByGivenAmount(const BigNumber& curLevel, const BigNumber& relicsNum,
                                                       const TableArtifact* cfg);
};
