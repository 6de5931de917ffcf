/*
 * Moves artifacts between the owned list and the smelter, and brings older records up to date on
 * load. RecoverArtifact drops the owned record with its level and points, so ReOpenArtifact starts
 * the artifact again at level 1. Neither changes relicsCost.
 */
#include "playerdata/comps/CompArtifact.h"

#include "model/artifacts/ArtifactLogic.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"

// Older saves kept an integer level and no account of the points spent, so the account is rebuilt from the prices.
void CompArtifact::AfterLoad() {
    PreArtifactId = 0;
    if (relicsCost <= 0) {
        // The price depends on how many were owned before, so three artifacts add the costs for 0,
        // 1 and 2.
        for (int owned = 0; owned < std::ssize(artifactList); ++owned)
            relicsCost += ArtifactLogic::GetArtifactCost(owned);
    }
    for (auto& artifact : artifactList) {
        const BigNumber level = artifact.bigLv.value_or(artifact.artifactLevel);
        artifact.bigLv = level;
        if (level > 0) std::erase(rubishBag, artifact.artifactId);
        // Level 1 comes with the unlock. An artifact at level 5 without recorded points is
        // therefore charged for 4 upgrades from level 1.
        if (level > 1 && artifact.relics <= 0) {
            const auto* row = DataCache::GetById<TableArtifact>(artifact.artifactId);
            artifact.relics = ArtifactLogic::GetUpgradeCostByMultiLevels(1, level - 1, row, 0);
            relicsCost += artifact.relics;
        }
    }
}

bool CompArtifact::UnlockArtifact(int artifactId) {
    if (GetArtifactInfo(artifactId) || !DataCache::GetById<TableArtifact>(artifactId)) return false;
    UpdateArtifact(artifactId, 1, 0);
    std::erase(rubishBag, artifactId);
    return true;
}

void CompArtifact::UpdateArtifact(int artifactId, BigNumber level, BigNumber cost) {
    auto& artifact = RecordLists::FindOrAdd(artifactList, &ArtifactInfo::artifactId, artifactId);
    artifact.bigLv = level;
    artifact.relics = cost;
}

void CompArtifact::RecoverArtifact(int artifactId) {
    RecordLists::RemoveBy(artifactList, &ArtifactInfo::artifactId, artifactId);
    AddRubish(artifactId);
}

void CompArtifact::ReOpenArtifact(int artifactId) {
    std::erase(rubishBag, artifactId);
    UnlockArtifact(artifactId);
}
