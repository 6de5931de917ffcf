/*
 * Charges the pet's attack and mirrors its position, shadow and charge on the HUD. Energy passes
 * through SetEnergy, which caps it and redraws the bar; attacking empties it again.
 */
#include "battle/entities/PetEntity.h"

#include "battle/BattleHud.h"
#include "model/Calculation.h"

void PetEntity::RefreshProperty(const GameHeroParam& record) {
    FollowerEntity::RefreshProperty(record);
    // A need of at least one keeps the division in SetEnergy defined.
    petEnergyNeed = std::max(Calculation::I().PetEnergyNeed(), 1);
}

void PetEntity::Update(float dt) {
    // While time stands still the base update is skipped too, so the pet neither moves nor
    // attacks.
    if (TimeScale() <= 0) return;
    FollowerEntity::Update(dt);
    BattleHud::I().UpdatePetPosition(Position());
}

void PetEntity::Recycle() {
    petEnergy = 0;
    FollowerEntity::Recycle();
}

void PetEntity::SetShadeVisible(bool visible) {
    FollowerEntity::SetShadeVisible(visible);
    BattleHud::I().SetPetBarVisible(visible);
}

void PetEntity::BindAtkProgress() {
    BattleHud::I().AddPetAtkProgress(Position());
    SetEnergy(petEnergy);
}

void PetEntity::SetEnergy(int energy) {
    petEnergy = std::min(energy, petEnergyNeed);
    BattleHud::I().SetPetPercent(static_cast<float>(petEnergy) / static_cast<float>(petEnergyNeed));
}

void PetEntity::PartnerAttack() {
    BeginAttack();
    Play(MapConfig::HeroAniAtk1);
    SetEnergy(0);
}

void PetEntity::FadeIn() {
    Skeleton()->color.a = 0;
    FadeTo(1, 0.75f);
}

void PetEntity::FadeOut() {
    Idle();
    State = PartnerState::Disappear;
    // Disappeared is reached only when the quarter-second fade has completed.
    FadeTo(0, 0.25f).OnComplete([this] { State = PartnerState::Disappeared; });
}
