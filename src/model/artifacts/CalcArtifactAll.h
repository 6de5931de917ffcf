#pragma once

#include <vector>

#include "model/artifacts/CalcArtifact.h"

// All artifacts in table order, and which of them is on offer. An artifact is new, owned, or given back to the smelter;
// it keeps its address for as long as the hub lives.
class CalcArtifactAll {
public:
    void SetData(const std::vector<ArtifactInfo>& artifactList);
    void SetUnChooseList(const std::vector<int>& rubishList);
    void Reset();
    void UpdateArtifactStats();

    CalcArtifact* GetArtifact(int id);
    std::vector<CalcArtifact*> GetArtifactList();
    std::vector<int> GetArtifactUnChooseList() const { return UnChooseList; }
    int GetCount() const { return static_cast<int>(Artifacts.size()); }
    int GetCurrentCountWithUnChoose() const { return OwnerArtifactNum + static_cast<int>(UnChooseList.size()); }
    bool IsTotallyNew(int artId);
    bool ReOpenAble(int id);

    // The offer stays the same until it is bought; 0 when nothing new is left.
    int GetNextArtifactId();
    bool CanRandNewArtifact() const { return GetCurrentCountWithUnChoose() < GetCount(); }
    BigNumber NextArtifactCost() const;
    // What the smelter refunds of a purchase.
    BigNumber PreArtifactCost() const;

    // The caller has paid. Each but the upgrade raises ArtifactListChange with the artifact's id.
    bool UnlockArtifact(int id, const BigNumber& cost);
    bool UpgradeArtifact(int id, const BigNumber& levels, const BigNumber& cost);
    bool RecoverArtifact(int id, const BigNumber& returnPoint);
    bool ReOpenArtifact(int id, const BigNumber& cost) { return ReOpenAble(id) && UnlockArtifact(id, cost); }

    std::vector<CalcArtifact> Artifacts;
    std::vector<int> UnChooseList;  // In the smelter.
    BigNumber TotalRelicsCost;
    int LastRandId = 0;
    int OwnerArtifactNum = 0;

private:
    int RandomNextArtifact();
    void AddTotalCost(const BigNumber& cost) { TotalRelicsCost = (TotalRelicsCost + cost).Round(); }
    void ReduceTotalCost(const BigNumber& cost) { TotalRelicsCost = (TotalRelicsCost - cost).Round(); }
};
