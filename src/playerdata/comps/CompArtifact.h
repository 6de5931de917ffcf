#pragma once

#include "playerdata/IUserComp.h"

// The artifacts owned and smelted. They outlast every revive.
class CompArtifact : public UserComp<CompArtifact> {
public:
    static constexpr std::string_view Key = "CompArtifact";

    std::vector<ArtifactInfo> artifactList;
    std::vector<int> rubishBag;  // in the smelter
    int artifactSelectAddLevel = 0;
    BigNumber relicsCost;   // all points spent on artifacts
    int PreArtifactId = 0;  // the last one drawn; written, but never taken back from a save
    RECORD_FIELDS(artifactList, rubishBag, artifactSelectAddLevel, relicsCost, PreArtifactId)

    ArtifactInfo* GetArtifactInfo(int artifactId) {
        return RecordLists::FindBy(artifactList, &ArtifactInfo::artifactId, artifactId);
    }

    // False for an artifact that is owned or unknown.
    bool UnlockArtifact(int artifactId);
    void UpdateArtifact(int artifactId, BigNumber level, BigNumber cost);
    // Into the smelter, and out of it again.
    void RecoverArtifact(int artifactId);
    void ReOpenArtifact(int artifactId);
    int GetArtifactAddLevel() const { return artifactSelectAddLevel; }
    void UpdateTotalCost(BigNumber cost) { relicsCost = cost; }

private:
    void FillDefaults() override { artifactSelectAddLevel = 1; }
    void AfterLoad() override;
    void AddRubish(int id) { RecordLists::AddOnce(rubishBag, id); }
};
