/*
 * Collects hatched pets, changes the pet in use and feeds companions. In all three the model
 * decides first and makes the change, and only then is the save updated, the guide told and the
 * answer sent. A request the model turns down therefore leaves the save alone.
 */
#include "actions/handlers/PetHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "contracts/GuideTypes.h"
#include "model/features/favor/CalcHeroFavor.h"
#include "model/features/pets/CalcPet.h"
#include "model/features/pets/CalcPetEgg.h"
#include "playerdata/comps/CompHeroFavor.h"
#include "tables/HeroTables.h"

using namespace action;

bool ActionPetRecieveEgg::TakeAction() {
    auto& model = Model();
    const std::vector<IdNum> pets = model.RecievePetEgg();
    if (pets.empty()) return Refuse(UserEvent::PetRecieveEgg);

    // Read after the eggs are taken, so the save gets the nest's count and time as they stand now.
    const CalcPetEgg& nest = model.GetPetEggInfo();
    PlayerUtil::I().UpdatePetEggData(nest.eggNum, nest.eggTime);
    ActionCommonFunc::GainReward(RewardType::PetEgg, pets, true);
    model.DealWithGuideAct(GuideActType::RecieveEgg);
    return Answer(UserEvent::PetRecieveEgg, S2CPetRecieveEgg{{}, pets});
}

bool ActionPetSetToFight::TakeAction(const MessageData& request) {
    auto& model = Model();
    // Has to be noted before the change, since the answer names both pets: going from 3 to 7 sends
    // 3 and 7. It is 0 when no pet was in use.
    const int previous = model.UsingPet() ? model.UsingPet()->cfgId : 0;
    if (!model.ChangeUsingPet(request.petId)) return Refuse(UserEvent::PetSetToFight);

    PlayerUtil::I().UpdateUsingPet(request.petId);
    model.DealWithGuideAct(GuideActType::PetUse);
    return Answer(UserEvent::PetSetToFight, S2CPetSetToFight{{}, previous, request.petId});
}

bool ActionFoodUse::TakeAction(const MessageData& request) {
    constexpr int foodNum = 1;
    const auto [heroId, foodId] = request;
    auto& model = Model();
    const auto* hero = DataCache::GetById<TableHero>(heroId);
    const CalcHeroFavor* favor = model.GetFavorInfo(heroId);
    // UseFood comes last because it changes the model; the checks before it must not spend any
    // food.
    if (!hero || !favor || !model.FoodEnough(foodId, foodNum) || !model.UseFood(heroId, foodId, foodNum)) return false;

    // These calls pass ids and no amounts, so the model must already hold the new values.
    Saved<CompHeroFavor>().SyncFoodData(foodId);
    Saved<CompHeroFavor>().SyncHeroFavor(heroId);
    model.DealWithGuideAct(GuideActType::FoodUse);
    // Asked on every feeding that ends above level 1, not just the one that gets there, so adding
    // a portrait already owned must do no harm.
    if (favor->FavorLv > 1) ActionUtil::AddHeadPortrait(hero->RewardHeadId);
    return Answer(UserEvent::UseFood, S2CUseFood{{}, heroId, foodId, foodNum});
}
