/*
 * Holds one artifact's level, the relics spent on it and the two bonuses worked out from that
 * level. Loading, unlocking and upgrading all end in UpdateArtifactStats, which refreshes the
 * stored bonuses.
 */
#include "model/artifacts/CalcArtifact.h"

#include "contracts/SaveRecords.h"
#include "core/Utils.h"
#include "model/artifacts/ArtifactLogic.h"
#include "model/bonus/StatBonus.h"
#include "tables/Tables.h"

CalcArtifact::CalcArtifact(const TableArtifact& row)
    : tableCfg(&row),
      artifactID(row.ID),
      maxLevel(row.MaxLevel),
      spBonusType(Utils::GetEnum<BonusType>(row.BonusType)) {}

void CalcArtifact::SetData(const ArtifactInfo& art) {
    // The big level wins over the plain one when the save has it.
    currentLevel = art.bigLv.value_or(art.artifactLevel).Round();
    relicsCost = art.relics.Round();
    if (AtMaxLevel()) currentLevel = maxLevel;
    UpdateArtifactStats();
}

// Assigns over itself, so pointers to this artifact stay valid.
void CalcArtifact::Reset() { *this = CalcArtifact(*tableCfg); }

BigNumber CalcArtifact::GetSpecialBonusAtLevel(const BigNumber& level) const {
    return 10 * (tableCfg->EffectPerLevel * BigNumber::Pow(level, tableCfg->EffectPerLevelExpo));
}

BigNumber CalcArtifact::GetDamageBonusAtLevel(const BigNumber& level) const {
    // Includes the ArtifactDamage bonus, so the stored damageBonus goes stale when that changes,
    // until UpdateArtifactStats runs.
    return level > 0 ? tableCfg->DamageBonus * level * StatBonusFactor(BonusType::ArtifactDamage) : BigNumber();
}

BigNumber CalcArtifact::GetUpgradeCostByMultiLevels(const BigNumber& levels, const BigNumber& relicsNum) const {
    return ArtifactLogic::GetUpgradeCostByMultiLevels(currentLevel, levels, tableCfg, relicsNum);
}

BigNumber CalcArtifact::GetNumLevelsToUnlockByGivenAmount(const BigNumber& relicsNum) const {
    return ArtifactLogic::GetNumLevelsToUnlockByGivenAmount(currentLevel, relicsNum, tableCfg);
}

void CalcArtifact::Unlock() {
    currentLevel = 1;
    UpdateArtifactStats();
}

// Read GetSalvageRelics first, as the amount is cleared here.
void CalcArtifact::Recover() {
    currentLevel = 0;
    relicsCost = 0;
}

bool CalcArtifact::UpgradeLevels(const BigNumber& levels, const BigNumber& cost) {
    // Landing exactly on the cap is allowed: from 8 with a cap of 10, 2 levels pass and 3 are
    // refused with nothing changed.
    if (levels <= 0 || (maxLevel > 0 && currentLevel + levels > maxLevel)) return false;
    relicsCost = (relicsCost + cost).Round();
    currentLevel = (currentLevel + levels).Round();
    UpdateArtifactStats();
    return true;
}

void CalcArtifact::UpdateArtifactStats() {
    if (!IsUnlocked()) return;
    spBonusValue = GetSpecialBonusAtLevel(currentLevel);
    damageBonus = GetDamageBonusAtLevel(currentLevel);
}
