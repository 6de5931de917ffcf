/*
 * Fills the nest by the clock: eggTime marks the start of the current wait, and TryToAddEgg turns
 * the time since then into eggs, including time spent away from the game.
 */
#include "model/features/pets/CalcPetEgg.h"

#include <utility>

#include "config/CalcUtil.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/features/DeviceClock.h"
#include "playerdata/PlayerUtil.h"

void CalcPetEgg::SetData(int eggs, DateTime time, bool shown) {
    eggNum = eggs;
    eggTime = time;
    shownUp = shown;
    waitSeconds = CalcUtil::I().PetEggTime;
    // A nest with room but no running wait would never lay again, so its wait starts now.
    const bool stalled = time == DateTime::MaxValue() && eggs < CalcUtil::I().PetEggMax;
    if (shown && (stalled || time == DateTime::MinValue())) eggTime = DateTime::Now();
    TryToAddEgg(false);
}

void CalcPetEgg::ShowUp() {
    if (std::exchange(shownUp, true)) return;
    const auto& tuning = CalcUtil::I();
    eggNum = tuning.FirstPetEggNum;
    // Backdated, so that the first wait is a short one.
    eggTime = DateTime::Now().AddSeconds(tuning.FirstPetEggTime - tuning.PetEggTime);
    // With a whole wait of 14400 seconds and a first one of 60, eggTime lies 14340 seconds back,
    // and TryToAddEgg finds the wait over after 60.
    waitSeconds = tuning.FirstPetEggTime;
    PlayerUtil::I().UpdatePetEggData(eggNum, eggTime);
    PlayerUtil::I().UpdatePetShownUpState(true);
}

void CalcPetEgg::TryToAddEgg(bool sendEvent) {
    const auto& tuning = CalcUtil::I();
    // eggTime moves on by one whole wait per egg, so the remainder is kept: 9 hours at 4 hours an
    // egg give two eggs and a wait already 1 hour old.
    while (eggNum < tuning.PetEggMax && Utils::SecondsFromNow(eggTime) >= tuning.PetEggTime) {
        ++eggNum;
        waitSeconds = tuning.PetEggTime;
        eggTime = eggNum < tuning.PetEggMax ? eggTime.AddSeconds(tuning.PetEggTime) : DateTime::MaxValue();
        PlayerUtil::I().UpdatePetEggData(eggNum, eggTime);
        if (sendEvent) BEventMgr::I().dispatchEvent(UIEvent::PetEggCountChange, eggNum);
    }
}

int CalcPetEgg::RecieveEgg() {
    // Only a full nest has no running wait to keep, so only then does the clock start anew.
    if (eggNum >= CalcUtil::I().PetEggMax) eggTime = DateTime::Now();
    return std::exchange(eggNum, 0);
}
