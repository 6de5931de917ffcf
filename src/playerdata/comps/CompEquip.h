#pragma once

#include "engine/base/OrderedMap.h"
#include "playerdata/IUserComp.h"

class CalcEquipDrop;

// The equipment in the bag and on the floor, and the bookkeeping of its drops. All of it outlasts a revive.
class CompEquip : public UserComp<CompEquip> {
public:
    static constexpr std::string_view Key = "CompEquip";

    int EquipCoin = 0;
    int DropCount = 0;
    int DailyDropCount = 0;
    int LastDropStage = 0;
    DateTime LastRefreshTime;
    engine::OrderedMap<int, int> DropLevelInterval;  // by quality, the drops since its last one
    std::vector<EquipInfo> EquipList;
    std::vector<EquipInfo> MapEquipList;  // dropped and not yet picked up
    std::vector<int> SellQualityList;
    std::vector<int> HisEquipList;  // rows ever owned, which is what suits count
    std::vector<SuitNoticeInfo> NoticeSuit;
    int LastChooseTabIndex = 0;
    RECORD_FIELDS(EquipCoin, DropCount, DailyDropCount, LastDropStage, LastRefreshTime, DropLevelInterval, EquipList,
                  MapEquipList, SellQualityList, HisEquipList, NoticeSuit, LastChooseTabIndex)

    const std::vector<EquipInfo>& GetEquipList() const { return EquipList; }
    EquipInfo* GetEquipInfo(int uniqueId) { return RecordLists::FindBy(EquipList, &EquipInfo::id, uniqueId); }
    EquipInfo* GetMapEquipInfo(int uniqueId) { return RecordLists::FindBy(MapEquipList, &EquipInfo::id, uniqueId); }

    void AddEquip(int uniqueId, int cfgId, int level, std::vector<int> props);
    void AddMapEquip(int uniqueId, int cfgId, int level, std::vector<int> props);
    // From the floor into the bag.
    void RecieveMapEquip(int identityId);
    void RemoveEquipInfo(int uniqueId) { RecordLists::RemoveBy(EquipList, &EquipInfo::id, uniqueId); }

    // These do nothing for a piece that is not in the bag.
    void UpdateDressState(int identityId, bool state) { Set(identityId, &EquipInfo::dressed, state); }
    void UpdateLockState(int identityId, bool state) { Set(identityId, &EquipInfo::locked, state); }
    void UpdateTipState(int identityId, bool state) { Set(identityId, &EquipInfo::isNew, state); }
    void UpdateEquipProp(int identityId, std::vector<int> props) {
        Set(identityId, &EquipInfo::propIds, std::move(props));
    }

    // Both ignore a negative amount; the caller checks that the coins suffice.
    void AddEquipCoin(int coinNum);
    void ReduceEquipCoin(int coinNum);

    void UpdateDropData(const CalcEquipDrop& dropLogic);
    void AddNoticeSuit(int suitId, int step) {
        RecordLists::FindOrAdd(NoticeSuit, &SuitNoticeInfo::id, suitId).step = step;
    }

    // What the player last chose in the batch sale and in the suit window.
    const std::vector<int>& GetSellQualityList() const { return SellQualityList; }
    void ChangeSellQualityList(std::vector<int> qualityList) { SellQualityList = std::move(qualityList); }
    int GetLastChooseTabIndex() const { return LastChooseTabIndex; }
    void ChangeChooseIndex(int curIndex) { LastChooseTabIndex = curIndex; }

private:
    void AfterLoad() override;
    void ChangeCoins(int change);

    template <class Value>
    void Set(int identityId, Value EquipInfo::*field, Value value) {
        if (EquipInfo* piece = GetEquipInfo(identityId)) piece->*field = std::move(value);
    }
};
