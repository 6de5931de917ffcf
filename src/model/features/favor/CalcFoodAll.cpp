/*
 * Holds the player's foods and one favour record for each known hero, filled from the save by
 * SetData. Feeding goes through UseFood, which takes the food from the stock and hands it to the
 * hero's record, where it becomes experience. CurTotalFavor is a stored sum of the levels and
 * follows them only when RefreshCurTotalFavor runs.
 */
#include "model/features/favor/CalcFoodAll.h"

#include "model/Calculation.h"
#include "playerdata/comps/CompHeroFavor.h"
#include "tables/Tables.h"

CalcFood::CalcFood(int id) : giftId(id), tableFood(DataCache::GetById<TableFood>(id)) {}

void CalcFoodAll::SetData(const CompHeroFavor& comp) {
    // AddFood adds to what is held, so loading without a reset would pile the saved counts on top
    // of the old ones.
    Reset();
    for (const auto& info : comp.GetHeroFavorInfos()) HeroFavors.Add(info);
    for (const auto& [foodId, count] : comp.GetFoods()) AddFood(foodId, count);
    RefreshCurTotalFavor();
}

bool CalcFoodAll::FoodEnough(int foodId, int foodNum) const {
    const auto* food = GetFood(foodId);
    return food && food->giftNum >= foodNum;
}

CalcFood* CalcFoodAll::AddFood(int foodId, int foodNum) {
    auto* food = GetFood(foodId);
    if (!food) food = &Foods.Add(foodId);
    // Also serves to take food away with a negative number. The count stops at 0, and the entry
    // stays in the list.
    food->giftNum = std::max(0, food->giftNum + foodNum);
    return food;
}

bool CalcFoodAll::UseFood(int heroId, int foodId, int foodNum) {
    auto* favor = GetFavorInfo(heroId);
    // Both checks come before the first change, so a refused feeding costs nothing.
    if (!favor || !FoodEnough(foodId, foodNum)) return false;
    AddFood(foodId, -foodNum);
    favor->UseFood(foodId, foodNum);
    return true;
}

std::vector<UserFoodInfo> CalcFoodAll::GetUserFoods() const {
    std::vector<UserFoodInfo> held;
    for (const auto* food : Foods) {
        const auto* row = food->tableFood;
        // Used-up foods and those without a table row stay in Foods but are not shown.
        if (row && food->giftNum > 0)
            held.push_back({food->giftId, food->giftNum, row->Quality, row->Name(), row->Icon});
    }
    return held;
}

std::vector<UserFoodInfo> CalcFoodAll::GetUserFoodsByHero(int heroId) const {
    auto held = GetUserFoods();
    if (const auto* favor = GetFavorInfo(heroId)) {
        for (auto& food : held) food.HeroLike = favor->GetUnLockStatus(food.FoodId);
    }
    return held;
}

void CalcFoodAll::UnLockHeroFavor(int heroId) {
    // A second unlock must neither add a duplicate record nor announce a change.
    if (GetFavorInfo(heroId)) return;
    HeroFavors.Add(heroId);
    Calculation::I().OnFavorChange(heroId);
    Calculation::I().OnTotalFavorLevelChange();
}

int CalcFoodAll::GetHeroFavorBonus(int heroId) const {
    const auto* favor = GetFavorInfo(heroId);
    return favor ? favor->GetCurrentBonus() : 1;
}

void CalcFoodAll::RefreshCurTotalFavor() {
    CurTotalFavor = 0;
    for (const auto* favor : HeroFavors) CurTotalFavor += favor->FavorLv;
}
