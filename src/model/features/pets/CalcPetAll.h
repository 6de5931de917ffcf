#pragma once

#include <vector>

#include "model/features/StableList.h"
#include "model/features/pets/CalcPet.h"
#include "model/features/pets/CalcPetEgg.h"

enum class MainUITabType;
struct PetInfo;

// The player's pets, the damage of the one that fights, and the nest that brings more.
class CalcPetAll {
public:
    void InitRandList();
    void SetPetData(int usingPetId, const std::vector<PetInfo>& pets);
    void SetEggData(int eggNum, DateTime eggTime, bool shownUp) { Eggs.SetData(eggNum, eggTime, shownUp); }
    void SetRandData(int randNum) { randTimes = randNum; }
    void Reset() { *this = {}; }

    const std::vector<CalcPet*>& GetPetList() const { return Pets; }
    CalcPet* GetPet(int id) const { return Pets.Find(&CalcPet::cfgId, id); }
    // Every copy is one level.
    CalcPet* AddPet(int id, int num);
    bool ChangeUsingPet(int toId);
    void RemovePet(CalcPet* pet);

    void OnEnterTap(MainUITabType tabType);
    int RecieveEgg() { return Eggs.RecieveEgg(); }
    // A pet's id, or 0 when none can be drawn. The first eggs hatch chosen pets; the shop's draws do not count.
    int RandomPet(bool isDiamondShop);

    void UpdatePerSecond();
    void RefreshAll();
    void RefreshAllPetSubProps();
    void UpdateCurrentPetDamage();
    void RefreshDataByBonusChange(BonusType type);
    void DispatchDirty();
    void UnDirty() { isDirty = false; }

    bool isDirty = false;  // the battle needs the fighting pet's values again
    int AttackEnergy = 0;  // taps for one attack
    CalcPetEgg Eggs;
    StableList<CalcPet> Pets;
    CalcPet* UsingPet = nullptr;
    BigNumber CurrentPetDamageValue;
    BigNumber TotalDamageIncrease;
    int AllPetLevel = 0;

private:
    void UpdateTotalDamageRatio();
    void RefreshPetAttackEnergy();

    int randTimes = 0;
    std::vector<int> PetRandList;
};
