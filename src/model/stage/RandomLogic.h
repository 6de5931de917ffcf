#pragma once

#include "contracts/StageTypes.h"
#include "tables/BonusType.h"
#include "tables/TableEnums.h"

// The game's chance tests, and the odds by which new floors and their monsters are drawn.
class RandomLogic {
public:
    template <class Type>
    struct RandWeight {
        Type type;
        MonsterType extraType = MonsterType::None;  // ActivityDoor marks the skip floor that is a door.
        double chance = 0;
    };

    // True with the chance `range`, on a grid of one million.
    static bool Random(double range);
    // From 1 to `maxNum`; each further one is half as likely as the one before.
    static int RandMultiNum(double chance, int maxNum);
    static bool RandomCrit(double critChance) { return Random(critChance); }
    static bool RandomGoldx10();

    static RandWeight<StageFloorType> RandFloor();
    static RandWeight<MonsterType> RandMonster();
    static double GetFloorTypeChance(StageFloorType floorType, MonsterType extraType = MonsterType::None);
    static double GetMonsterTypeChance(MonsterType monType);

    // The draws use the odds as they stood at the last of these calls that concerned them.
    static void ResetFloorRandWeight();
    static void ResetMonsterRandWeight();
    static void OnFunctionOpen(FuncType funcType);
    static void OnActivityChange();
    static void OnBonusChange(BonusType btype);
    static void OnStageChange();

private:
    static void RefreshFloorRandChance(StageFloorType floorType, MonsterType extraType = MonsterType::None);
    static void RefreshMonsterRandChance(MonsterType monType);
};
