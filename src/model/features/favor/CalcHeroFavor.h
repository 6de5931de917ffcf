#pragma once

#include <vector>

#include "contracts/ModelRecords.h"
#include "contracts/SaveRecords.h"
#include "tables/TableEnums.h"

// How fond one hero is of the player, and which of the hero's tastes in food are known.
class CalcHeroFavor {
public:
    explicit CalcHeroFavor(int heroId);
    explicit CalcHeroFavor(const HeroFavorInfo& info);

    static int FavorMaxLv();
    static HeroFavorLvInfo ParseExpToLv(int exp);
    // The experience from the level below up to `lv`.
    static int GetMaxExpByLv(int lv);

    void UseFood(int foodId, int foodNum);
    void AddFavorXP(int amount);
    void UnLockLikeHate();

    int GetFoodXP(int foodId) const;
    // The hero's real taste, and as much of it as feeding has revealed.
    HeroLikeFoodStatus GetLikeStatus(int foodId) const;
    HeroLikeFoodStatus GetUnLockStatus(int foodId) const;

    // The factor on the hero's damage, at least 1.
    int GetCurrentBonus() const { return CurrentBonus < 2 ? 1 : CurrentBonus; }
    bool IsMaxLevel() const { return FavorLv >= FavorMaxLv(); }
    // The bar before and after the last `expNum` of experience.
    std::vector<HeroFavorLvInfo> ReverLevelUp(int expNum) const;

    int HeroId;
    int FavorLv = 1;
    int CurrentLvProgress = 0;
    int CurrentLvMax = 0;
    int SumExp = 0;
    int CurrentBonus = 0;
    std::vector<int> UnLockLikes;
    std::vector<int> UnLockHates;

private:
    void CalcLvData();
    bool UpdateBonus();
    void UnLockLikeOrHate(int foodId);
};
