/*
 * Gathers bonuses from the runtime models into per-type totals. For the BonusSource classes,
 * ParseAll or RecalcFinalBonus clears the old values and runs Collect, which walks one model and
 * hands its contributions to Offer; Offer filters them by the wanted type before they are added.
 * VipBonus and ItemBonus stand apart and keep plain factors that CalcAllBonus reads by name.
 */
#include "model/bonus/BonusSources.h"

#include "core/Format.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/characters/CalcHeroAll.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/guild/CalcSociaty.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/suits/CalcSuitAll.h"
#include "model/features/suits/CalcSuitSkillAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/RecordLists.h"
#include "tables/DataCache.h"
#include "tables/ShopTables.h"

void BonusSource::ParseAll() {
    // Clearing comes first because Collect adds to what is stored; a second pass over old values
    // would count contributions twice.
    Reset();
    wanted.reset();
    Collect();
}

void BonusSource::RecalcFinalBonus(BonusType type) {
    ResetBonus(type);
    // Collect still walks the whole model, so this filter must be set before it runs: the other
    // types were not cleared and would be added a second time. The filter stays set after the
    // call, which OnSuitBuffChange relies on.
    wanted = type;
    Collect();
}

void BonusSource::Offer(BonusType type, const BigNumber& value) {
    if (!wanted || type == *wanted) AddBonus(type, value);
}

void HeroBonus::Collect() {
    for (const CalcHero& hero : Calculation::I().Heros.Heros) {
        if (!hero.IsUnlocked()) continue;
        for (const HeroSkillUnlockInfo& skill : hero.skills) {
            // ThisHeroDamage belongs to one companion and is multiplied in by
            // CalcHero::UpdateSkills; offering it here would spread it over the shared bonuses.
            if (skill.skillType != BonusType::ThisHeroDamage) Offer(skill.skillType, skill.CurrentValue());
        }
    }
}

void ArtifactBonus::Collect() {
    for (const CalcArtifact& artifact : Calculation::I().Artifacts.Artifacts) {
        if (artifact.IsUnlocked()) Offer(artifact.spBonusType, artifact.spBonusValue);
    }
}

void ArtifactBonus::UpdateTotalDamageBonus() {
    // This sum lives outside the per-type entries, so ParseAll and RecalcFinalBonus leave it alone
    // and it has to be rebuilt from zero here.
    AllArtifactDamageBonus = 0;
    for (const CalcArtifact& artifact : Calculation::I().Artifacts.Artifacts) {
        if (artifact.IsUnlocked()) AllArtifactDamageBonus += artifact.damageBonus;
    }
}

void ActiveSkillBonus::Collect() {
    for (const CalcActiveSkill* skill : Calculation::I().Skills.GetSkillList()) {
        if (skill->IsActive()) Offer(skill->passiveType, skill->skillValue);
    }
}

void EquipBonus::Collect() {
    CalcEquipAll& equipment = Calculation::I().Equip;
    for (const auto& [position, identity] : equipment.Dressed) {
        const CalcEquip* worn = equipment.GetEquipInfo(identity);
        // A worn identity without equipment data contributes nothing.
        if (!worn) continue;
        Offer(worn->baseProp.propType, worn->baseProp.propValue);
        for (const CalcEquipProp& prop : worn->extraProps) Offer(prop.propType, prop.propValue);
    }
}

void PetBonus::Collect() {
    for (const CalcPet* pet : Calculation::I().Pet.GetPetList()) Offer(pet->propType, pet->propValue);
}

void SuitBonus::Collect() {
    for (const CalcSuit* suit : Calculation::I().Suit.AllSuits) {
        if (suit->IsActive()) Offer(suit->propType, suit->propValue);
    }
}

void SuitBonus::OnSuitBuffChange(BonusType type) {
    // The recalculation drops an earlier buff of this type and leaves the filter on it, so the
    // loop below adds active buffs of this type alone. A later recalculation from the suits drops
    // them again.
    RecalcFinalBonus(type);
    for (const CalcSuitSkill* skill : Calculation::I().SuitSkill.GetSkillList()) {
        if (skill->skillBuff.isActive) Offer(skill->skillBuff.bonusType, skill->skillBuff.bonusValue);
    }
}

void TalentBonus::Collect() {
    for (const CalcTalent* talent : Calculation::I().TalentAll.GetCalcTalents()) {
        if (!talent->IsSkill() && talent->IsUnlock()) Offer(talent->bonusType, talent->skillDamage);
    }
}

void SociatyBonus::Collect() {
    for (const CalcTech* tech : Calculation::I().Sociaty.GetCalcTeches()) {
        if (tech->Unlocked) Offer(tech->bonusType, tech->bonusValue);
    }
}

// Everything is emptied before the lists are read, so the factors restart from 1 instead of
// compounding on a repeated call. The arguments must therefore not be this object's own lists.
void VipBonus::ParseAllRight(bool hasCharged, const std::vector<int>& rightIds, const std::vector<int>& productIds) {
    *this = {};
    charged = hasCharged;
    boughtProductIds = productIds;
    for (int id : rightIds) {
        // An id without a table row is skipped and is not recorded as unlocked.
        if (const auto* row = DataCache::GetById<TableVipRight>(id)) {
            AddVipRight(id, Utils::GetEnum<VipRightType>(row->RightType), row->RightValue);
        }
    }
}

void VipBonus::AddVipRight(int id, VipRightType rightType, const std::string& value) {
    if (!RecordLists::AddOnce(unlockedRights, id)) return;

    // Text that yields no number counts as factor 1, so the right is recorded but changes no
    // multiplier.
    const double factor = Strings::ParseDouble(value).value_or(1);
    switch (rightType) {
        // Rights of one type compound: factors 1.5 and 2 on goldAll give 3.
        case VipRightType::GoldAll: goldAll *= factor; break;
        case VipRightType::GoldOffLine: goldOffLine *= factor; break;
        case VipRightType::DamageAll: damageAll *= factor; break;
        case VipRightType::FairyDiamond: fairyDiamond *= factor; break;
        default: break;
    }
}

void VipBonus::BuyProduct(int productId) {
    charged = true;
    boughtProductIds.push_back(productId);
}

bool VipBonus::IsVipRightUnlocked(int id) const { return RecordLists::Contains(unlockedRights, id); }

bool VipBonus::IsProductBought(int productId) const { return RecordLists::Contains(boughtProductIds, productId); }

void ItemBonus::Refresh(const CalcItem& item) {
    switch (item.itemType) {
        // An item that is not active writes back the neutral value, which ends its effect: 1 for
        // the factors, 0 for the mana recovery.
        case ItemType::Damage: ItemDamage = item.isActive ? item.cfgValue : 1; break;
        case ItemType::Speed: ItemSpeed = item.isActive ? item.cfgValue : 1; break;
        case ItemType::Mp: ItemMpRecover = item.isActive ? item.cfgValue : 0; break;
        default: break;
    }
}

void ItemBonus::ParseAllItems() {
    for (const CalcItem* item : Calculation::I().Items.GetItemList()) Refresh(*item);
}
