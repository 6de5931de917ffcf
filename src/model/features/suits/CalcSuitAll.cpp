/*
 * Holds the suits and the list of equipment kinds ever obtained. A kind enters the history first,
 * and when loading only one that is new there goes on to the suits. InitSuits has to run before
 * the loads, which touch only suits that exist.
 */
#include "model/features/suits/CalcSuitAll.h"

#include "contracts/SaveRecords.h"
#include "model/features/Lists.h"
#include "tables/TableLogic.h"
#include "tables/Tables.h"

void CalcSuitAll::InitSuits() {
    if (!AllSuits.empty()) return;
    for (const auto& row : DataCache::GetTable<TableSuit>()) {
        auto& suit = AllSuits.Add(row);
        (suit.cfgHero && TableLogic::IsPlayer(*suit.cfgHero) ? PlayerSuits : HeroSuits).push_back(&suit);
    }
}

void CalcSuitAll::SetHistoryEquipData(const std::vector<int>& equipIds) {
    for (int id : equipIds) {
        if (TryToAddHistoryEquip(id)) RefreshSuitByNewEquip(id);
    }
}

// Until this has run, a suit active from the loaded history reports NeedNotice, as its noticeStep
// is still 0.
void CalcSuitAll::SetSuitNoticeData(const std::vector<SuitNoticeInfo>& notices) {
    for (const auto& notice : notices) {
        if (auto* suit = GetSuit(notice.id)) suit->SetNoticeStep(notice.step);
    }
}

void CalcSuitAll::Reset() {
    HisEquipList.clear();
    for (auto* suit : AllSuits) suit->Reset();
}

bool CalcSuitAll::TryToAddHistoryEquip(int id) { return AddOnce(HisEquipList, id); }

bool CalcSuitAll::RefreshSuitByNewEquip(int equipId) {
    bool reachedStep = false;
    // The |= calls every suit even after one has reached a step; a short-circuiting || would keep
    // the piece from the rest.
    for (auto* suit : AllSuits) reachedStep |= suit->TryToActiveByEquip(equipId);
    return reachedStep;
}

void CalcSuitAll::UnDirty() {
    for (auto* suit : AllSuits) suit->UnDirty();
}

int CalcSuitAll::ActiveSuitCount() const {
    return static_cast<int>(std::ranges::count_if(HeroSuits, &CalcSuit::IsFull));
}
