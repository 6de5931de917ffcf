#pragma once

#include <map>
#include <vector>

#include "core/DateTime.h"

class CompEquip;

// Decides when equipment drops and of which quality. New ground pays by chance; ground covered in an earlier run pays
// one sure drop on each of a few stages. Every id it returns is a kind of equipment, 0 for none.
class CalcEquipDrop {
public:
    void Reset() { *this = {}; }
    void SetData(const CompEquip& equip);
    void UpdateEquipStage(int hisStage, int reviveNum);
    void OnDayChange();
    void OnRevive(int hisStage, int reviveNum);

    bool StageDropAble(int stage) const;
    int OnMonsterDropEquip(int stage, int floor, int monIdx);
    // The sure drop of a stage, once a run and within the daily limit.
    int DropEquipAtStage(int stage);
    // Draws a quality; one that has not come for too long is guaranteed.
    int RandDropEquip();
    static int DropByQuality(int quality);

    int totalDropCount = 0;
    int dailyDropCount = 0;
    int lastDropStage = 0;
    DateTime lastRefreshTime = DateTime::MinValue();
    std::map<int, int> dropInterval;  // By guaranteed quality: drops since it last came.
    std::vector<int> rigidStage;      // The stages of this run with a sure drop.

private:
    int DrawQuality();
    void AddDropInterval(int quality);
};
