#pragma once

#include <vector>

#include "core/BigNumber.h"

class CalcHero;

// The levels that the level step buys of a companion, hired or not, and what that is charged.
struct FriendOffer {
    // A negative `step` takes as many as `gold` pays for, and one at least.
    static FriendOffer For(const CalcHero& hero, int step, const BigNumber& gold);

    int levels = 0;
    BigNumber cost;
    BigNumber dpsGain;
};

// The party page's order: newest first, turned so that the companion furthest into the rebirths comes second, right
// under the one whose turn is next.
void SortHeroList(std::vector<CalcHero*>& heroes);
