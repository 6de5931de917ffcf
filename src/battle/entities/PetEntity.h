/*
 * Declares a follower whose attack waits on a charge: AddEnergy raises petEnergy by one, ReadyFor
 * holds the attack back until petEnergyNeed is reached, and PartnerAttack spends it all.
 */
#pragma once

#include "battle/entities/FollowerEntity.h"

// The pet. The player's taps charge its attack.
class PetEntity : public FollowerEntity {
public:
    PetEntity(engine::Node* parent, std::string_view res) : FollowerEntity(EntityType::Pet, parent, res) {}

    void RefreshProperty(const GameHeroParam& record) override;
    void Update(float dt) override;
    void Recycle() override;
    void SetShadeVisible(bool visible) override;

    void BindAtkProgress();
    void AddEnergy() { SetEnergy(petEnergy + 1); }

    void FadeIn();
    // Ends in the state Disappeared.
    void FadeOut();

private:
    void OnAnimationEnd(const std::string&) override { AnimateEndToIdle(); }
    bool ReadyFor(const EnemyEntity&) const override { return petEnergy >= petEnergyNeed; }
    void PartnerAttack() override;
    void SetEnergy(int energy);

    int petEnergy = 0;
    // Starts at one so that a percentage can be computed before RefreshProperty has run.
    int petEnergyNeed = 1;
};
