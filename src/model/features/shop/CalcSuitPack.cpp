/*
 * Holds at most one suit offer, which ends when its time runs out or the suit is full. Each start
 * or end is saved and announced through SaveAndAnnounce.
 */
#include "model/features/shop/CalcSuitPack.h"

#include "config/CalcUtil.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/features/suits/CalcSuitAll.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompSuitPack.h"
#include "tables/Tables.h"

void CalcSuitPack::SetData(const CompSuitPack& comp) {
    suitId = comp.suitId;
    startTime = comp.startTime;
    cfg = DataCache::GetById<TableSuit>(suitId);
}

void CalcSuitPack::ActiveSuitPack(int id) {
    const auto* row = DataCache::GetById<TableSuit>(id);
    // An unknown id leaves a running offer as it is.
    if (!row) return;
    cfg = row;
    suitId = id;
    startTime = DateTime::Now();
    SaveAndAnnounce();
}

void CalcSuitPack::RemovSuitPack() {
    // The reset comes first, so that the empty offer is what gets saved.
    Reset();
    SaveAndAnnounce();
}

void CalcSuitPack::UpdatePerSecond() {
    if (IsActive() && GetEndTime() < DateTime::Now()) RemovSuitPack();
}

void CalcSuitPack::OnSuitChange() {
    // A suit that has been completed has nothing left to offer.
    const auto* suit = IsActive() ? Calculation::I().Suit.GetSuit(suitId) : nullptr;
    if (suit && suit->IsFull()) RemovSuitPack();
}

DateTime CalcSuitPack::GetEndTime() const {
    // Without an offer the end is now, which leaves no time remaining.
    return IsActive() ? startTime.AddSeconds(CalcUtil::I().SuitPackDuration) : DateTime::Now();
}

void CalcSuitPack::SaveAndAnnounce() const {
    PlayerUtil::I().UpdateSuitPack(*this);
    BEventMgr::I().dispatchEvent(UIEvent::SuitPackChange);
}
