/*
 * Runs the hub's side of the player, heroes, pets, food and wanted tasks. For a change that can be
 * refused, the owning member decides first, and the hub spreads the consequences only on success.
 * Those consequences are recalculated bonus types, a new revive reward, events and guide steps.
 * Attacks enter here as well and take a separate path during a world activity.
 */
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/GameParamFormatter.h"
#include "model/hub/AllModels.h"
#include "playerdata/RecordLists.h"

BigNumber Calculation::CurrentPlayerDamage() const { return Player.Damage(); }
BigNumber Calculation::CurrentHeroTotalDps() const { return Heros.currentAllHeroDPS; }
int Calculation::CurHeroAddLevel() const { return OtherProperty.curHeroLevelAddType; }
int Calculation::CurArtifactAddLevel() const { return OtherProperty.curArtifactLevelAddType; }
bool Calculation::IsUpToTenPower() const { return OtherProperty.upToTenPower; }
bool Calculation::AutoLevelUpOpened() const { return AutoLevelUp.isOpen; }
CalcHero* Calculation::GetHeroInfo(int heroId) { return Heros.GetHero(heroId); }
const std::vector<int>& Calculation::GetHandbookList() const { return Heros.HandbookList; }
int Calculation::GetUnlockedHeroCount() const { return Heros.GetUnlockedHeroCount(); }

void Calculation::UpgradePlayer(int levels) {
    Player.UpgradeLevels(levels);
    // Follows UpgradeLevels so that the pet's damage is worked out with the player's new levels in
    // place.
    Pet.UpdateCurrentPetDamage();
    DealWithGuideAct(GuideActType::UpgradePlayer);
}

bool Calculation::UnlockHero(int heroId) {
    if (!Heros.UnlockHero(heroId)) return false;

    // The unlock has succeeded, so the hero exists and the pointer is dereferenced without a test.
    CalcHero& hero = *GetHeroInfo(heroId);
    BEventMgr::I().dispatchEvent(GameEvent::HeroUnlocked, GameParamFormatter::FormatHero(hero));
    // The unlock event has just carried the hero's data, so the flag is cleared to keep a later
    // DispatchDirty from announcing the same change again.
    hero.UnDirty();
    OtherProperty.ReCalcReviveReward();
    DealWithGuideAct(GuideActType::UnlockHero);
    return true;
}

// The upgrade runs while the argument is evaluated, so OnHeroGrown starts with the hero already
// changed.
bool Calculation::UpgradeHero(int heroId, int levels) { return OnHeroGrown(heroId, Heros.UpgradeHero(heroId, levels)); }

bool Calculation::EvolveHero(int heroId) { return OnHeroGrown(heroId, Heros.EvolveHero(heroId)); }

void Calculation::ResetHero(int heroId) {
    // A reset can affect what every skill contributes, so an accepted one also recalculates the
    // skills' bonus types. A refused reset announces nothing.
    if (OnHeroGrown(heroId, Heros.ResetHero(heroId))) AnnounceHeroSkills(*GetHeroInfo(heroId));
}

// Shared ending of upgrade, evolution and reset. It hands accepted back, so callers can return it
// or chain on it, and a refused change causes no event and no recalculation.
bool Calculation::OnHeroGrown(int heroId, bool accepted) {
    if (!accepted) return false;
    GetHeroInfo(heroId)->DispatchDirty();
    OtherProperty.ReCalcReviveReward();
    return true;
}

bool Calculation::RebornHero(int heroId) {
    if (!Heros.RebornHero(heroId)) return false;
    // The skill bonuses are recalculated before the revive reward, which is then worked out from
    // the values after the rebirth.
    AnnounceHeroSkills(*GetHeroInfo(heroId));
    OtherProperty.ReCalcReviveReward();
    return true;
}

void Calculation::AnnounceHeroSkills(const CalcHero& hero) {
    for (const HeroSkillUnlockInfo& skill : hero.skills) {
        // ThisHeroDamage concerns the hero alone and has no shared bonus to recalculate. Other
        // types go through BonusByHero, and a type that two skills share is recalculated twice.
        if (skill.skillType != BonusType::ThisHeroDamage) Recalc(CurrentBonus.BonusByHero, skill.skillType);
    }
}

bool Calculation::UnlockHeroSkill(int heroId, int skillId) {
    if (!Heros.UnlockHeroSkill(heroId, skillId)) return false;
    // The skill was just unlocked, so both lookups are expected to succeed. Only this one type has
    // to be recalculated, not those of the hero's other skills.
    const BonusType type = GetHeroInfo(heroId)->GetSkill(skillId)->skillType;
    if (type != BonusType::ThisHeroDamage) Recalc(CurrentBonus.BonusByHero, type);
    return true;
}

void Calculation::CharactorAttackOnce(int monId, MonsterType monType, engine::Vec3 monPos, bool isPlayer) {
    // During a world activity a hit only heals the fighting hero: no special skill is rolled and
    // no mana is drawn.
    if (Stage.isWorldActivity) {
        AttackWorldBoss(isPlayer);
        return;
    }
    TalentAll.RandSpecialSkill(monId, monType, monPos, isPlayer);
    if (!isPlayer) return;
    // A negative result means there is nothing to announce, while zero still sends the event. Hits
    // by anyone but the player have already returned above.
    if (const int mana = Mp.OnDamageSuckMp(); mana >= 0) {
        BEventMgr::I().dispatchEvent(GameEvent::TapSuckMp, TapSuckMpParam{monId, monType, {monPos.x, monPos.y}, mana});
    }
}

// Every hit on the world boss heals the fighting hero a little.
void Calculation::AttackWorldBoss(bool isPlayer) {
    const WorldActivityHeroStruct& arena = CalcUtil::I().HeroStruct;
    // The attacker picks the share of maximum health to restore. With AtkRecover at 0.01 and MaxHp
    // at 500, the event carries 5.
    const float share = (isPlayer ? arena.HeroAtkInfo : arena.PartnerAtkInfo).AtkRecover;
    BEventMgr::I().dispatchEvent(GameEvent::HeroHPIncrease, double{share * static_cast<float>(arena.MaxHp)});
}

// Pets

CalcPet* Calculation::UsingPet() { return Pet.UsingPet; }
int Calculation::AllPetLevel() const { return Pet.AllPetLevel; }
BigNumber Calculation::UsingPetDamage() const { return Pet.CurrentPetDamageValue; }
int Calculation::PetEnergyNeed() const { return Pet.AttackEnergy; }
bool Calculation::PetUiHasShownUp() const { return Pet.Eggs.shownUp; }
int Calculation::GetPetCount() const { return static_cast<int>(Pet.Pets.size()); }
int Calculation::GetPetEggCount() const { return Pet.Eggs.eggNum; }
CalcPet* Calculation::GetPet(int petId) { return Pet.GetPet(petId); }
std::vector<CalcPet*> Calculation::GetPetList() { return Pet.GetPetList(); }
CalcPetEgg& Calculation::GetPetEggInfo() { return Pet.Eggs; }

CalcPet* Calculation::AddPet(int petId, int num) {
    CalcPet* pet = Pet.AddPet(petId, num);
    // Reported after the pet has been stored, so the bonus is worked out with the new amount.
    OnPetBonusChange(pet);
    return pet;
}

bool Calculation::ChangeUsingPet(int toId) {
    // Must be read before the switch, because ChangeUsingPet replaces UsingPet and the former pet
    // could not be found afterwards.
    const CalcPet* before = Pet.UsingPet;
    if (!Pet.ChangeUsingPet(toId)) return false;
    // Both pets are reported, since one has gained the place in use and the other has lost it.
    OnPetBonusChange(Pet.UsingPet);
    OnPetBonusChange(before);
    return true;
}

void Calculation::RemovePet(int petId) {
    CalcPet* pet = GetPet(petId);
    // An unknown pet and the one in use are left alone, so UsingPet never points to a pet removed
    // here.
    if (!pet || pet->isUsing) return;
    // Copied before the removal, because the pet may no longer exist once RemovePet returns.
    const BonusType type = pet->propType;
    Pet.RemovePet(pet);
    Recalc(CurrentBonus.BonusByPet, type);
}

std::vector<IdNum> Calculation::RandomMultiPets(int randNum) {
    std::vector<IdNum> pets;
    for (int draw = 0; draw < randNum; ++draw) {
        // Repeated ids are merged into one entry. Draws of 7, 7, 0 and 9 give two of pet 7 and one
        // of pet 9; the 0 uses up a draw and is not repeated.
        if (const int id = Pet.RandomPet(false); id > 0) ++RecordLists::FindOrAdd(pets, &IdNum::Id, id).Num;
    }
    // Pets are added after the last draw, so no draw is influenced by an earlier one, and each
    // kind causes a single AddPet with its full number. A randNum of zero or less returns an empty
    // list.
    for (const IdNum& pet : pets) AddPet(pet.Id, pet.Num);
    return pets;
}

// RecieveEgg supplies the number of draws, and the pets are already added when the list is
// returned.
std::vector<IdNum> Calculation::RecievePetEgg() { return RandomMultiPets(Pet.RecieveEgg()); }

// Favour and food

CalcHeroFavor* Calculation::GetFavorInfo(int heroId) { return Foods.GetFavorInfo(heroId); }
void Calculation::UnLockHeroFavor(int heroId) { Foods.UnLockHeroFavor(heroId); }
int Calculation::GetHeroFavorBonus(int heroId) const { return Foods.GetHeroFavorBonus(heroId); }
// The halving drops any remainder: a stored total of 7 is reported as 3.
int Calculation::GetTotalFavor() const { return Foods.CurTotalFavor / 2; }
CalcFood* Calculation::GetFood(int foodId) { return Foods.GetFood(foodId); }
bool Calculation::FoodEnough(int foodId, int foodNum) const { return Foods.FoodEnough(foodId, foodNum); }
std::vector<UserFoodInfo> Calculation::GetUserFoods() const { return Foods.GetUserFoods(); }
std::vector<UserFoodInfo> Calculation::GetUserFoodsByHero(int heroId) const { return Foods.GetUserFoodsByHero(heroId); }
CalcFood* Calculation::AddFood(int foodId, int foodNum) { return Foods.AddFood(foodId, foodNum); }
bool Calculation::UseFood(int heroId, int foodId, int foodNum) { return Foods.UseFood(heroId, foodId, foodNum); }

bool Calculation::HasHeroFoods() const {
    // The amount is tested rather than the mere presence of an entry, so a food with giftNum at 0
    // does not count.
    return Foods.Foods.Find([](const CalcFood& food) { return food.giftNum > 0; }) != nullptr;
}

void Calculation::UnlockAllLikeHate() {
    for (CalcHeroFavor* favor : Foods.HeroFavors) favor->UnLockLikeHate();
}

void Calculation::OnFavorChange(int heroId) {
    // Favour feeds into the hero's stats, which are therefore recomputed. An id without a hero is
    // ignored.
    if (CalcHero* hero = GetHeroInfo(heroId)) hero->UpdateStats();
}

void Calculation::OnTotalFavorLevelChange() {
    // The total is refreshed first so that Wanted reacts to the new value and not to the previous
    // one.
    Foods.RefreshCurTotalFavor();
    Wanted.OnFavorLevelChange();
}

// Wanted tasks

std::vector<CalcWanted*> Calculation::GetWantedList() { return Wanted.wantedList; }
CalcWanted* Calculation::GetWanted(int wantedId) { return Wanted.GetWanted(wantedId); }
bool Calculation::WantedTipAble() const { return Wanted.WantedTipAble(); }
bool Calculation::HasWantedRewardItem() const { return Wanted.HasRewardItem(); }
bool Calculation::WantedFreshAble() const { return Wanted.WantedFreshAble(); }
int Calculation::GetWantedFreshPrice() const { return Wanted.GetFreshPrice(); }
std::vector<int> Calculation::GetAbleHeroIdList() const { return Wanted.GetAbleHeroIdList(); }
void Calculation::ReRandWantedList() { Wanted.OnUserReRand(); }
bool Calculation::StartWanted(int wantedId, const std::vector<int>& heros) {
    return Wanted.StartWanted(wantedId, heros);
}

std::optional<std::vector<SimpleRewardInfo>> Calculation::RecieveWanted(int wantedId) {
    return Wanted.RecieveWanted(wantedId);
}
