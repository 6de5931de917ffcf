#pragma once

#include "core/DateTime.h"

// The nest. Once the player has seen it, it lays an egg every few hours until it is full.
class CalcPetEgg {
public:
    void SetData(int eggs, DateTime time, bool shown);
    // The player's first look at the nest stocks it.
    void ShowUp();
    void TryToAddEgg(bool sendEvent);
    // Empties the nest and returns how many eggs it held.
    int RecieveEgg();

    int eggNum = 0;
    bool shownUp = false;
    DateTime eggTime = DateTime::MaxValue();  // when the next egg began; never while the nest is full
    // How long the egg on its way takes in all, in seconds: the first look's is a short wait, though its eggTime is
    // backdated as if it were a whole one. Not saved: after a restart every wait counts as a whole one.
    int waitSeconds = 0;
};
