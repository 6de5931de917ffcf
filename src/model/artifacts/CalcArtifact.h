#pragma once

#include "core/BigNumber.h"
#include "tables/BonusType.h"

struct ArtifactInfo;
struct TableArtifact;

// A permanent upgrade: a damage bonus and one special bonus, both growing with a level that can outgrow any integer.
class CalcArtifact {
public:
    explicit CalcArtifact(const TableArtifact& row);

    void SetData(const ArtifactInfo& art);
    void Reset();

    bool IsUnlocked() const { return currentLevel > 0; }
    bool AtMaxLevel() const { return AtMaxLevel(currentLevel); }
    bool AtMaxLevel(const BigNumber& level) const { return maxLevel > 0 && level >= maxLevel; }

    BigNumber GetSpecialBonusAtLevel(const BigNumber& level) const;
    BigNumber GetDamageBonusAtLevel(const BigNumber& level) const;
    BigNumber GetUpgradeCostByMultiLevels(const BigNumber& levels, const BigNumber& relicsNum) const;
    BigNumber GetNumLevelsToUnlockByGivenAmount(const BigNumber& relicsNum) const;
    BigNumber GetSalvageRelics() const { return relicsCost; }

    void Unlock();
    void Recover();
    // Refuses levels that would pass the cap.
    bool UpgradeLevels(const BigNumber& levels, const BigNumber& cost);
    void UpdateArtifactStats();

    const TableArtifact* tableCfg;
    int artifactID;
    BigNumber maxLevel;  // 0 for no cap.
    BonusType spBonusType;
    BigNumber currentLevel;
    BigNumber relicsCost;  // Spent on its levels; the purchase is not included.
    BigNumber damageBonus;
    BigNumber spBonusValue;
};
