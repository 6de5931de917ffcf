#pragma once

#include <map>
#include <memory>
#include <vector>

#include "model/equip/CalcEquip.h"
#include "model/equip/CalcEquipDrop.h"

// The player's equipment: the bag, what is worn, and the pieces that have dropped and wait to be picked up. It never
// saves itself: the actions write each change into the save.
class CalcEquipAll {
public:
    using EquipList = std::vector<std::unique_ptr<CalcEquip>>;

    void Reset();
    void SetData(const CompEquip& equip);
    void SetEquipCoin(int num) { EquipCoin = num; }

    bool IsFull() const { return static_cast<int>(HoldEquipList.size()) >= BagMax; }
    CalcEquip* GetEquipInfo(int id);
    CalcEquip* GetMapEquip(int id);
    CalcEquip* GetDefaultMapEquip() { return MapEquipList.empty() ? nullptr : MapEquipList.front().get(); }
    CalcEquip* GetDressedEquip(int position);
    bool HasDressedEquip() const { return !Dressed.empty(); }

    bool PutOnEquip(int id);
    // Returns the price, 0 when the piece is not in the bag. Worn pieces must not be sold.
    int DeleteEquip(int id);
    bool RandEquipProp(int identityId, int lockProp);

    // Into the bag, full or not. Null when there is no such equipment.
    void RecieveMapEquip(int identityId);
    CalcEquip* GainRewardEquip(int cfgId) { return GainRewardLevelEquip(cfgId, 0); }
    // Level 0 asks for a random level.
    CalcEquip* GainRewardLevelEquip(int cfgId, int level);
    CalcEquip* GainRewardEquipByQuality(int quality) { return GainRewardEquip(RandOneEquipByQuality(quality)); }

    // Onto the map. Null when nothing drops.
    CalcEquip* AddMapEquip(int cfgId, int level);
    CalcEquip* OnMonsterDropEquip(int stage, int floor, int monIdx);
    std::vector<CalcEquip*> GetEquipDropByStageSkip(int curStage, int skipStage);
    CalcEquip* ForceDropEquip() { return AddMapEquip(RandOneEquip(), 0); }

    // Kinds of equipment for rewards; 0 when the quality has none.
    int RandOneEquip() { return DropLogic.RandDropEquip(); }
    int RandOneEquipByQuality(int quality) const { return CalcEquipDrop::DropByQuality(quality); }
    int DailyDropCount() const { return DropLogic.dailyDropCount; }
    bool StageDropAble(int stage) const { return DropLogic.StageDropAble(stage); }
    void OnHistoryStageChange(int hisStage, int reviveNum) { DropLogic.UpdateEquipStage(hisStage, reviveNum); }
    void OnRevive(int hisStage, int reviveNum) { DropLogic.OnRevive(hisStage, reviveNum); }
    void OnDayChange() { DropLogic.OnDayChange(); }

    void RefreshEquipBagNum();
    void RefreshAllEquipMainProp();
    void RefreshEquipPorp(int position);
    void RefreshDataByBonusChange(BonusType btype);
    void UnDirty();
    void DispatchDirty();

    int Identity = 0;  // The highest identity in use.
    int EquipCoin = 0;
    int BagMax = 0;
    CalcEquipDrop DropLogic;
    std::map<int, int> Dressed;  // Slot to identity.
    EquipList HoldEquipList;
    EquipList MapEquipList;

private:
    std::unique_ptr<CalcEquip> Create(int cfgId, int level);
    CalcEquip* AddNewEquip(std::unique_ptr<CalcEquip> equip);
    void InsertUserEquip(EquipList& list, const EquipInfo& info);
};
