/*
 * Copies food counts and favour from the model into the saved records, and makes a record for each
 * hero in the handbook.
 */
#include "playerdata/comps/CompHeroFavor.h"

#include "model/Calculation.h"
#include "model/features/favor/CalcFoodAll.h"

void CompHeroFavor::UpdateHandBook(const std::vector<int>& handbookList) {
    for (int heroId : handbookList) UnlockHeroFavor(heroId);
}

void CompHeroFavor::SyncFoodData(int foodId) {
    // Replaces the saved number rather than adding to it.
    if (const CalcFood* food = Calculation::I().GetFood(foodId)) foodMap[foodId] = food->giftNum;
}

void CompHeroFavor::SyncHeroFavor(int heroId) {
    const CalcHeroFavor* favor = Calculation::I().GetFavorInfo(heroId);
    HeroFavorInfo* saved = RecordLists::FindBy(heroFavorInfos, &HeroFavorInfo::HeroId, heroId);
    // Fills an existing record only, so UnlockHeroFavor has to come first.
    if (favor && saved) *saved = {heroId, favor->SumExp, favor->UnLockLikes, favor->UnLockHates};
}
