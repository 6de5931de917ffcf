/*
 * Moves equipment from the floor to the bag, keeps the history of owned rows, changes the coins
 * and copies the drop counters from the drop logic. Both lists are filled through Put, which
 * overwrites a piece with the same unique id instead of adding a second one.
 */
#include "playerdata/comps/CompEquip.h"

#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "model/equip/CalcEquipDrop.h"

namespace {

// A piece that is there already keeps its worn and locked flags.
void Put(std::vector<EquipInfo>& list, int uniqueId, int cfgId, int level, std::vector<int> props) {
    EquipInfo& piece = RecordLists::FindOrAdd(list, &EquipInfo::id, uniqueId);
    piece.cfgId = cfgId;
    piece.level = level;
    piece.isNew = true;
    piece.propIds = std::move(props);
}

}  // namespace

// Saves from before the suits have no history.
void CompEquip::AfterLoad() {
    for (const auto& piece : EquipList) RecordLists::AddOnce(HisEquipList, piece.cfgId);
}

void CompEquip::AddEquip(int uniqueId, int cfgId, int level, std::vector<int> props) {
    Put(EquipList, uniqueId, cfgId, level, std::move(props));
    // The history goes by cfgId, so two pieces of the same row count once, and removing a piece
    // from the bag does not take its row out.
    RecordLists::AddOnce(HisEquipList, cfgId);
}

void CompEquip::AddMapEquip(int uniqueId, int cfgId, int level, std::vector<int> props) {
    // A piece on the floor enters the history only once it is picked up.
    Put(MapEquipList, uniqueId, cfgId, level, std::move(props));
}

void CompEquip::RecieveMapEquip(int identityId) {
    const EquipInfo* piece = GetMapEquipInfo(identityId);
    if (!piece) return;
    // The pointer leads into MapEquipList, which AddEquip leaves alone, so it stays valid here.
    // Removing the piece from the floor first would leave it dangling.
    AddEquip(identityId, piece->cfgId, piece->level, piece->propIds);
    RecordLists::RemoveBy(MapEquipList, &EquipInfo::id, identityId);
}

void CompEquip::AddEquipCoin(int coinNum) {
    if (coinNum >= 0) ChangeCoins(coinNum);
}

void CompEquip::ReduceEquipCoin(int coinNum) {
    // Without the check a negative amount would turn into a gain.
    if (coinNum >= 0) ChangeCoins(-coinNum);
}

void CompEquip::ChangeCoins(int change) {
    AddToCounter(EquipCoin, change);
    BEventMgr::I().dispatchEvent(UserEvent::EquipCoinChange);
}

void CompEquip::UpdateDropData(const CalcEquipDrop& dropLogic) {
    DropCount = dropLogic.totalDropCount;
    DailyDropCount = dropLogic.dailyDropCount;
    LastDropStage = dropLogic.lastDropStage;
    LastRefreshTime = dropLogic.lastRefreshTime;
    // Overwrites quality by quality; a quality that dropLogic does not list keeps its saved count.
    for (const auto& [quality, drops] : dropLogic.dropInterval) DropLevelInterval[quality] = drops;
}
