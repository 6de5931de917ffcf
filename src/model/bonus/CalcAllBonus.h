#pragma once

#include "model/bonus/BonusSources.h"
#include "model/bonus/GlobalBonus.h"

// Combines every source of bonuses into one stored value per type, so that the formulas only read.
class CalcAllBonus {
public:
    void InitBaseBonus();
    // Empties every source but the base values and the items.
    void Reset();

    // Each reads one source from its model again and recombines every type.
    void ParseAllVipRights(bool hasCharged, const std::vector<int>& rightIds, const std::vector<int>& productIds);
    void ParseAllSociaty() { Parse(BonusBySociaty); }
    void ParseAllTalent() { Parse(BonusByTalent); }
    void ParseAllArtifacts() { Parse(BonusByArtifact); }
    void ParseAllEquips() { Parse(BonusByEquip); }
    void ParseAllSuits() { Parse(BonusBySuit); }
    void ParseAllPets() { Parse(BonusByPet); }
    void ParseAllActiveSkills() { Parse(BonusByActiveSkill); }
    void ParseAllHeros() { Parse(BonusByHero); }
    void ParseAllItems();
    void UpdateArtifactTotalDamage();

    void RecalcFinalBonus(BonusType type) { AllBonus.SetBonus(type, GetBaseStatBonus(type)); }
    void RefreshFinalBonusAll();

    BigNumber GetCalcedBonus(BonusType type) const { return AllBonus.GetStatBonus(type); }
    // What the sources come to right now, whether or not that has been stored.
    BigNumber GetBaseStatBonus(BonusType type) const;
    double GetVipBonus(BonusType type) const;
    double GetItemBonus(BonusType type) const;
    BigNumber AllArtifactDamage() const { return BonusByArtifact.AllArtifactDamageBonus; }

    IBonusDic AllBonus;
    IBonusDic BaseBonus;
    HeroBonus BonusByHero;
    ArtifactBonus BonusByArtifact;
    ActiveSkillBonus BonusByActiveSkill;
    ItemBonus BonusByItem;
    VipBonus BonusByVip;
    EquipBonus BonusByEquip;
    PetBonus BonusByPet;
    SuitBonus BonusBySuit;
    TalentBonus BonusByTalent;
    SociatyBonus BonusBySociaty;
    GlobalBonus Global;

private:
    void Parse(BonusSource& source);
};
