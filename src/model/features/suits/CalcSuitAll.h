#pragma once

#include "model/features/StableList.h"
#include "model/features/suits/CalcSuit.h"

struct SuitNoticeInfo;

// Every suit, and the history of obtained equipment that completes them.
class CalcSuitAll {
public:
    void InitSuits();
    void SetHistoryEquipData(const std::vector<int>& equipIds);
    void SetSuitNoticeData(const std::vector<SuitNoticeInfo>& notices);
    void Reset();

    // False for a kind that was obtained before.
    bool TryToAddHistoryEquip(int id);
    // True when some suit reached a new step.
    bool RefreshSuitByNewEquip(int equipId);
    void UnDirty();

    CalcSuit* GetSuit(int suitId) const { return AllSuits.Find(&CalcSuit::cfgId, suitId); }
    // How many of the companions' suits are complete.
    int ActiveSuitCount() const;

    StableList<CalcSuit> AllSuits;
    std::vector<CalcSuit*> HeroSuits;
    std::vector<CalcSuit*> PlayerSuits;
    std::vector<int> HisEquipList;
};
