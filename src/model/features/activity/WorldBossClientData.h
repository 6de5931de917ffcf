#pragma once

#include "core/BigNumber.h"
#include "core/DateTime.h"

// One boss of the world activity, as this player knows it. Its times are the server's.
struct WorldBossClientData {
    bool Alive() const { return maxHp > hurt; }
    BigNumber Hp() const { return maxHp - hurt; }
    float Percent() const;
    void ClearHurt() { hurt = {}; }

    bool CanAtk() const { return LeftAtk() > 0; }
    int LeftAtk() const;

    bool Active(DateTime time) const { return time >= startTime; }
    bool Over(DateTime time) const { return time >= endTime; }
    bool Belong(DateTime time) const { return Active(time) && !Over(time); }

    int atkCount = 0;
    int index = 0;  // from 1
    int attack = 0;
    BigNumber maxHp = 1.5e10;  // until the server tells
    BigNumber hurt;
    DateTime startTime;
    DateTime endTime;
};
