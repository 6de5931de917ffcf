#pragma once

#include "engine/base/OrderedMap.h"
#include "playerdata/IUserComp.h"

// The companions' favour, and the food that wins it.
class CompHeroFavor : public UserComp<CompHeroFavor> {
public:
    static constexpr std::string_view Key = "CompHeroFavor";

    std::vector<HeroFavorInfo> heroFavorInfos;
    engine::OrderedMap<int, int> foodMap;  // by food, the number held
    RECORD_FIELDS(heroFavorInfos, foodMap)

    const std::vector<HeroFavorInfo>& GetHeroFavorInfos() const { return heroFavorInfos; }
    const engine::OrderedMap<int, int>& GetFoods() const { return foodMap; }

    void UnlockHeroFavor(int heroId) { RecordLists::FindOrAdd(heroFavorInfos, &HeroFavorInfo::HeroId, heroId); }
    void UpdateHandBook(const std::vector<int>& handbookList);
    void AddFood(int giftId, int giftNum) { AddToCounter(foodMap[giftId], giftNum); }

    // Both copy from the model.
    void SyncFoodData(int foodId);
    void SyncHeroFavor(int heroId);
};
