/*
 * Owns the artifacts and moves them between new, owned and smelted, keeping the owned count, the
 * smelter list and the relic total in step. The count and the list together tell how many
 * artifacts the player has met, which steers the next offer. Payment is not handled here; costs
 * are only recorded.
 */
#include "model/artifacts/CalcArtifactAll.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/SaveRecords.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "core/Util.h"
#include "model/artifacts/ArtifactLogic.h"
#include "playerdata/RecordLists.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

void CalcArtifactAll::SetData(const std::vector<ArtifactInfo>& artifactList) {
    // Built once from the table and later updated in place, so pointers handed out stay valid.
    // Artifacts absent from the list keep their state.
    if (Artifacts.empty()) {
        for (const TableArtifact& row : DataCache::GetTable<TableArtifact>()) Artifacts.emplace_back(row);
    }
    for (const ArtifactInfo& info : artifactList) {
        if (CalcArtifact* artifact = GetArtifact(info.artifactId)) artifact->SetData(info);
    }
    OwnerArtifactNum = static_cast<int>(std::ranges::count_if(Artifacts, &CalcArtifact::IsUnlocked));
}

void CalcArtifactAll::SetUnChooseList(const std::vector<int>& rubishList) {
    UnChooseList.clear();
    // A repeated id would inflate the count of artifacts met.
    for (int id : rubishList) RecordLists::AddOnce(UnChooseList, id);
}

void CalcArtifactAll::Reset() {
    for (CalcArtifact& artifact : Artifacts) artifact.Reset();
    OwnerArtifactNum = 0;
    TotalRelicsCost = 0;
    UnChooseList.clear();
}

void CalcArtifactAll::UpdateArtifactStats() {
    for (CalcArtifact& artifact : Artifacts) artifact.UpdateArtifactStats();
}

CalcArtifact* CalcArtifactAll::GetArtifact(int id) {
    return RecordLists::FindBy(Artifacts, &CalcArtifact::artifactID, id);
}

std::vector<CalcArtifact*> CalcArtifactAll::GetArtifactList() {
    std::vector<CalcArtifact*> list;
    for (CalcArtifact& artifact : Artifacts) list.push_back(&artifact);
    return list;
}

bool CalcArtifactAll::IsTotallyNew(int artId) {
    const CalcArtifact* artifact = GetArtifact(artId);
    return artifact && !artifact->IsUnlocked() && !RecordLists::Contains(UnChooseList, artId);
}

bool CalcArtifactAll::ReOpenAble(int id) {
    const CalcArtifact* artifact = GetArtifact(id);
    return artifact && !artifact->IsUnlocked() && RecordLists::Contains(UnChooseList, id);
}

int CalcArtifactAll::GetNextArtifactId() {
    // A new draw happens only once the held id is no longer new, so repeated calls give the same
    // offer.
    if (!IsTotallyNew(LastRandId)) LastRandId = RandomNextArtifact();
    return LastRandId;
}

int CalcArtifactAll::RandomNextArtifact() {
    if (!CanRandNewArtifact()) return 0;

    const CalcUtil& tuning = CalcUtil::I();
    const int met = GetCurrentCountWithUnChoose();
    // The fixed list is indexed by the number met: after 2 artifacts its third entry is due. If
    // that one is already taken, the choice falls through to the staged list.
    if (met < std::ssize(tuning.ConstArtifact) && IsTotallyNew(tuning.ConstArtifact[met])) {
        return tuning.ConstArtifact[met];
    }
    for (const auto& staged : tuning.ConstRandomArtifact) {
        // The first entry in list order whose threshold is met wins, ahead of the weighted draw.
        if (met >= staged.RandomNum && IsTotallyNew(staged.ArtifactId)) return staged.ArtifactId;
    }

    std::vector<const TableArtifact*> candidates;
    int totalWeight = 0;
    for (const CalcArtifact& artifact : Artifacts) {
        if (!IsTotallyNew(artifact.artifactID)) continue;
        candidates.push_back(artifact.tableCfg);
        totalWeight += artifact.tableCfg->RandomWeight;
    }
    // Each weight is taken off the roll until it drops below 0. With weights 10, 30 and 60, a roll
    // of 35 goes to 25, then -5, and picks the second.
    int roll = Util::RandomInt(0, totalWeight);
    for (const TableArtifact* row : candidates) {
        roll -= row->RandomWeight;
        if (roll < 0) return row->ID;
    }
    // Reached when no weight brought the roll below 0, as when all weights are 0.
    return candidates.empty() ? 0 : candidates.front()->ID;
}

BigNumber CalcArtifactAll::NextArtifactCost() const { return ArtifactLogic::GetArtifactCost(OwnerArtifactNum); }

BigNumber CalcArtifactAll::PreArtifactCost() const {
    // Uses the base growth alone, so 3 owned at base 2 give 3 * 2³ = 24. Read it before
    // RecoverArtifact, which lowers the count.
    return (OwnerArtifactNum * BigNumber::Pow(CalcUtil::I().ArtifactCostBase, OwnerArtifactNum)).Floor();
}

bool CalcArtifactAll::UnlockArtifact(int id, const BigNumber& cost) {
    CalcArtifact* artifact = GetArtifact(id);
    if (!artifact || artifact->IsUnlocked()) return false;

    artifact->Unlock();
    AddTotalCost(cost);
    ++OwnerArtifactNum;
    // Matters for a reopened artifact, which leaves the smelter here; a new one isn't in the list.
    // The event comes last so that listeners see the finished state.
    std::erase(UnChooseList, id);
    BEventMgr::I().dispatchEvent(UserEvent::ArtifactListChange, id);
    return true;
}

bool CalcArtifactAll::UpgradeArtifact(int id, const BigNumber& levels, const BigNumber& cost) {
    CalcArtifact* artifact = GetArtifact(id);
    // The cost enters the total only after the artifact has accepted the levels.
    if (!artifact || !artifact->IsUnlocked() || !artifact->UpgradeLevels(levels, cost)) return false;
    AddTotalCost(cost);
    return true;
}

bool CalcArtifactAll::RecoverArtifact(int id, const BigNumber& returnPoint) {
    CalcArtifact* artifact = GetArtifact(id);
    if (!artifact || !artifact->IsUnlocked()) return false;

    artifact->Recover();
    ReduceTotalCost(returnPoint);
    --OwnerArtifactNum;
    // Marks it as smelted rather than new: it can be reopened but is not offered again, and the
    // number met stays the same.
    UnChooseList.push_back(id);
    BEventMgr::I().dispatchEvent(UserEvent::ArtifactListChange, id);
    return true;
}
