/*
 * Holds the owned pets and works out the damage of the one that fights from the player's tap
 * damage, the bonuses and the levels of the pets. The pets' damage values are summed into one
 * shared multiplier, so a resting pet strengthens the fighting one too. When the list or a level
 * changes, UpdateTotalDamageRatio has to run before UpdateCurrentPetDamage, which reads that sum.
 * Recalculations raise dirty flags, and DispatchDirty later turns these into events.
 */
#include "model/features/pets/CalcPetAll.h"

#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/UIParams.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/Draws.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

namespace {

// Unlike the heroes, a pet gains from every revive even without the bonus for it.
BigNumber ReviveDamage() {
    // Counted as at least 1, so a player without revives keeps a factor of 1 instead of 0. With 4
    // revives the factor is 4; a bonus of 3 makes it 3 * 4 * 4 = 48.
    const double revives = std::max(1, Calculation::I().ReviveNum());
    const BigNumber perRevive = StatBonus(BonusType::DamageFromReviveNum);
    return perRevive > 1 ? perRevive * revives * revives : revives;
}

BigNumber BaseHit() {
    const auto& player = Calculation::I().Player;
    const BigNumber tap = player.GetLevelRatio(player.currentLevel) * player.currentLevel + player.GetDamageFromDps();
    // Critical damage is averaged in, not rolled: critDamage 10 with a ratio of 5 gives a factor
    // of 3.
    const double crit = player.critDamage / CalcUtil::I().PetAttackCritRatio + 1;
    return tap * StatBonus(BonusType::DamageAll) * ReviveDamage() * StatBonusFactor(BonusType::PetDamage) * crit;
}

}  // namespace

void CalcPetAll::InitRandList() {
    PetRandList.clear();
    for (const auto& row : DataCache::GetTable<TablePet>()) {
        if (row.Opened > 0) PetRandList.push_back(row.ID);
    }
}

void CalcPetAll::SetPetData(int usingPetId, const std::vector<PetInfo>& pets) {
    // UsingPet points into Pets, so it is looked up again once the list is rebuilt. The damage is
    // not computed here; that waits for a call such as RefreshAll.
    Pets.Clear();
    for (const auto& info : pets) Pets.Add(info.id, info.level);
    UsingPet = GetPet(usingPetId);
    if (UsingPet) UsingPet->SetUsing(true);
    UpdateTotalDamageRatio();
}

CalcPet* CalcPetAll::AddPet(int id, int num) {
    CalcPet* pet = GetPet(id);
    // A new pet enters at level 0 and is then raised by num, so three copies make it level 3,
    // while an owned pet of level 5 goes to 8.
    if (!pet) pet = &Pets.Add(id, 0);
    pet->currentLevel += num;
    pet->isDirty = true;
    pet->UpdateStats();
    if (UsingPet) {
        UpdateTotalDamageRatio();
        UpdateCurrentPetDamage();
    } else {
        Calculation::I().ChangeUsingPet(id);
        PlayerUtil::I().UpdateUsingPet(id);
    }
    return pet;
}

bool CalcPetAll::ChangeUsingPet(int toId) {
    CalcPet* pet = GetPet(toId);
    // An unknown id leaves before anything changes, so the present fighter stays.
    if (!pet) return false;
    if (UsingPet) UsingPet->SetUsing(false);
    UsingPet = pet;
    pet->SetUsing(true);
    UpdateTotalDamageRatio();
    UpdateCurrentPetDamage();
    return true;
}

void CalcPetAll::RemovePet(CalcPet* pet) {
    // Cleared before the pet leaves the list, so that UsingPet does not outlive it. The damage
    // then falls to 0.
    if (pet == UsingPet) UsingPet = nullptr;
    Pets.Remove(pet);
    UpdateTotalDamageRatio();
    UpdateCurrentPetDamage();
}

void CalcPetAll::OnEnterTap(MainUITabType tabType) {
    if (tabType == MainUITabType::Pet) Eggs.ShowUp();
}

int CalcPetAll::RandomPet(bool isDiamondShop) {
    if (isDiamondShop) return DrawId(PetRandList);
    // randTimes is the index of this draw and is raised only afterwards: the first draw reads
    // entry 0 and saves 1. An entry of 0 leaves the choice to chance.
    const int chosen = AtOr(CalcUtil::I().ConstRandPetId, randTimes);
    PlayerUtil::I().UpdatePetRandTimes(++randTimes);
    return chosen > 0 ? chosen : DrawId(PetRandList);
}

void CalcPetAll::UpdatePerSecond() {
    if (Eggs.shownUp) Eggs.TryToAddEgg(true);
}

void CalcPetAll::RefreshAll() {
    UpdateCurrentPetDamage();
    RefreshPetAttackEnergy();
}

void CalcPetAll::RefreshAllPetSubProps() {
    for (auto* pet : Pets) pet->UpdateStats();
}

void CalcPetAll::UpdateTotalDamageRatio() {
    TotalDamageIncrease = 0;
    AllPetLevel = 0;
    for (const auto* pet : Pets) {
        TotalDamageIncrease += pet->damageValue;
        AllPetLevel += pet->currentLevel;
    }
}

void CalcPetAll::UpdateCurrentPetDamage() {
    isDirty = true;
    // A fighting pet deals at least 1, even when 0.3 rounds to 0. A value of 0 means that no pet
    // fights.
    CurrentPetDamageValue = UsingPet ? BigNumber::Max((BaseHit() * TotalDamageIncrease).Round(), 1) : 0;
}

void CalcPetAll::RefreshPetAttackEnergy() {
    isDirty = true;
    // The bonus saves taps: a base of 20 and a bonus of 3 leave 17.
    AttackEnergy = CalcUtil::I().PetAttackEnergy - Math::RoundToInt(StatBonusValue(BonusType::PetEnergy));
}

void CalcPetAll::RefreshDataByBonusChange(BonusType type) {
    switch (type) {
        case BonusType::DamageAll:
        case BonusType::CritDamage:
        case BonusType::PlayerCritDamage:
        case BonusType::TapDamageFromDPS:
        case BonusType::DamageFromReviveNum:
        case BonusType::PetDamage: return UpdateCurrentPetDamage();
        case BonusType::PetEnergy: return RefreshPetAttackEnergy();
        case BonusType::PetSubSkill: return RefreshAllPetSubProps();
        // These do not enter CurrentPetDamageValue, but the flag still makes DispatchDirty send
        // the fighting pet's properties again.
        case BonusType::DamageBoss:
        case BonusType::DamageMinion:
        case BonusType::MoveSpeed: isDirty = true; break;
        default: break;
    }
}

void CalcPetAll::DispatchDirty() {
    // The exchange stands first, so the flag is cleared even when no event can be sent.
    if (std::exchange(isDirty, false) && UsingPet && UsingPet->petCfg) {
        BEventMgr::I().dispatchEvent(GameEvent::PetPropertyChange, GameParamFormatter::FormatPet(*UsingPet));
    }
    std::vector<int> ids;
    for (auto* pet : Pets) {
        if (std::exchange(pet->isDirty, false)) ids.push_back(pet->cfgId);
    }
    if (!ids.empty()) BEventMgr::I().dispatchEvent(GameEvent::PetChange, std::move(ids));
}
