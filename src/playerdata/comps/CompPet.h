#pragma once

#include "playerdata/IUserComp.h"

// The pets and the nest.
class CompPet : public UserComp<CompPet> {
public:
    static constexpr std::string_view Key = "CompPet";

    int eggNum = 0;
    int randEggs = 0;      // pets drawn so far
    bool shownUp = false;  // the pet tab has been visited
    DateTime eggTime;      // start of the next egg; the latest date there is while the nest is full
    int usingId = 0;
    std::vector<PetInfo> petList;
    RECORD_FIELDS(eggNum, randEggs, shownUp, eggTime, usingId, petList)

    void AddPet(int id, int num) { AddToCounter(RecordLists::FindOrAdd(petList, &PetInfo::id, id).level, num); }
    void RemovePet(int petId) { RecordLists::RemoveBy(petList, &PetInfo::id, petId); }

    void UpdateRand(int randTimes) { randEggs = randTimes; }
    void UpdateShownUpState(bool state) { shownUp = state; }
    void UpdateEgg(int eggs, DateTime time) {
        eggNum = eggs;
        eggTime = time;
    }

private:
    void FillDefaults() override { eggTime = DateTime::Now(); }
};
