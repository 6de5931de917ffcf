#pragma once

#include "contracts/ModelRecords.h"
#include "model/features/StableList.h"
#include "model/features/favor/CalcHeroFavor.h"

class CompHeroFavor;
struct TableFood;

struct CalcFood {
    explicit CalcFood(int id);

    int giftId;
    int giftNum = 0;
    const TableFood* tableFood;  // null for a saved food that the table has lost
};

// The foods the player holds and the favour they have bought with each hero.
class CalcFoodAll {
public:
    void SetData(const CompHeroFavor& comp);
    void Reset() { *this = {}; }

    CalcFood* GetFood(int foodId) const { return Foods.Find(&CalcFood::giftId, foodId); }
    bool FoodEnough(int foodId, int foodNum) const;
    CalcFood* AddFood(int foodId, int foodNum);
    bool UseFood(int heroId, int foodId, int foodNum);
    std::vector<UserFoodInfo> GetUserFoods() const;
    // The same list, marked with what is known of that hero's tastes.
    std::vector<UserFoodInfo> GetUserFoodsByHero(int heroId) const;

    CalcHeroFavor* GetFavorInfo(int heroId) const { return HeroFavors.Find(&CalcHeroFavor::HeroId, heroId); }
    void UnLockHeroFavor(int heroId);
    int GetHeroFavorBonus(int heroId) const;
    void RefreshCurTotalFavor();

    StableList<CalcFood> Foods;
    StableList<CalcHeroFavor> HeroFavors;
    int CurTotalFavor = 0;
};
