#pragma once

// The world's chances and speeds: each is its base value plus its bonus.
struct GlobalBonus {
    void Refresh();

    double MoveSpeed = 1;
    double SkipMonsterChance = 0;
    double GoldBoxChance = 0;
    double GoldBoxMulti = 0;
    double EliteChance = 0;
    double Gold10xChance = 0;
    double FairyChance = 0;
    double MpMonsterChance = 0;
    double MpMonsterValue = 0;
};
