/*
 * Answers bonus queries and carries each bonus change through to the models that depend on it. A
 * change first updates its own source, such as artifacts, pets or talents, then the final value,
 * and then the models and listeners by way of RefreshDataByBonusChange. Three types reach so far
 * that OnBounsChanged rebuilds everything instead. The sources must be up to date before a change
 * is announced, since the models read the values at once.
 */
#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/bonus/StatBonus.h"
#include "model/hub/AllModels.h"
#include "model/stage/RandomLogic.h"
#include "tables/TableLogic.h"

namespace {

// These reach into every artifact, every hero skill or every pet.
bool NeedsFullRefresh(BonusType type) {
    return type == BonusType::ArtifactDamage || type == BonusType::HeroSkillEffect || type == BonusType::PetSubSkill;
}

// The comma fold runs the models strictly in the order they are passed.
void RefreshEach(BonusType type, auto&... models) { (models.RefreshDataByBonusChange(type), ...); }

}  // namespace

BigNumber StatBonus(BonusType type) { return Calculation::I().GetStatBonus(type); }

BigNumber Calculation::GetStatBonus(BonusType bonusType) const { return CurrentBonus.GetCalcedBonus(bonusType); }

double Calculation::GetSkillBonus(BonusType bonusType) const {
    return CurrentBonus.BonusByActiveSkill.GetStatBonus(bonusType).ToDouble();
}

double Calculation::GetItemBonus(BonusType bonusType) const { return CurrentBonus.GetItemBonus(bonusType); }

double Calculation::GetVipBonus(BonusType bonusType) const { return CurrentBonus.GetVipBonus(bonusType); }

double Calculation::GetPetBonus(BonusType bonusType) const {
    return CurrentBonus.BonusByPet.GetStatBonus(bonusType).ToDouble();
}

BigNumber Calculation::GetUnionBonus(BonusType bType) const { return CurrentBonus.BonusBySociaty.GetStatBonus(bType); }

const GlobalBonus& Calculation::GlobalBonusValue() const { return CurrentBonus.Global; }

const ItemBonus& Calculation::ItemBonusValue() const { return CurrentBonus.BonusByItem; }

BigNumber Calculation::GetShowingBonus(BonusType bonusType) const {
    const GlobalBonus& world = CurrentBonus.Global;
    // For many types the player should see the finished figure and not the raw bonus, so those
    // cases read it from the model that works it out. The rest fall through to the raw bonus.
    const BigNumber value = [&]() -> BigNumber {
        switch (bonusType) {
            case BonusType::PlayerCritChance: return Player.critChange;
            case BonusType::PlayerCritDamage: return Player.critDamage;
            case BonusType::BossTime: return StageLogic::GetBossTimer(false);
            case BonusType::GoldBoxChance: return world.GoldBoxChance;
            case BonusType::MultiGoldBoxChance: return world.GoldBoxMulti;
            case BonusType::FairyChance: return world.FairyChance;
            // The sign is turned for display: a bonus of -30 shows as 30.
            case BonusType::FairyTime: return -GetStatBonus(bonusType);
            case BonusType::Gold10xChance: return world.Gold10xChance;
            case BonusType::ArtifactDamage: return CurrentBonus.AllArtifactDamage();
            case BonusType::SkipStageChance: return world.SkipMonsterChance;
            case BonusType::SkipStageNum: return GetStatBonus(bonusType) + CalcUtil::I().SkipStageBase;
            case BonusType::OfflineFloorMax: return GetOfflineMaxStage(Stage.historyStage);
            case BonusType::OfflineFloorSpeed: return GetOfflineStageSpeedPerHour(HistoryStage());
            case BonusType::MpRecover: return Mp.mpRecover * 60;
            case BonusType::MpMax: return Mp.mpMax;
            case BonusType::MpMonsterChance: return world.MpMonsterChance;
            default: return GetStatBonus(bonusType);
        }
    }();
    // A multiplier of 1 changes nothing, so it is shown as zero, like a missing bonus. For types
    // that are added up, a value of 1 is a real bonus and stays.
    return TableLogic::IsMultiBonus(bonusType) && value == 1 ? BigNumber() : value;
}

// Takes its list by value: a model's refresh may come back here.
void Calculation::OnBounsChanged(bool artifactChanged, std::vector<BonusType> typeArr) {
    // One such type is enough to rebuild everything, which covers the other types in the list as
    // well, hence the early return.
    if (std::ranges::any_of(typeArr, NeedsFullRefresh)) {
        RefreshAllData(false);
        return;
    }
    if (artifactChanged) CurrentBonus.UpdateArtifactTotalDamage();
    // Every type has its new value before any model reads one.
    for (BonusType type : typeArr) CurrentBonus.RecalcFinalBonus(type);
    // Runs before the models refresh, because it can change the main property of a worn piece and
    // with it a further bonus type.
    for (BonusType type : typeArr) OnEquipMainPropChange(type);
    for (BonusType type : typeArr) RefreshDataByBonusChange(type);
}

void Calculation::OnEquipMainPropChange(BonusType bType) {
    const int position = CalcEquipProp::GetPositionFromBonusType(bType);
    // Position 0 means that the type does not scale any slot's main property, which ends the work
    // here.
    if (position == 0) return;

    Equip.RefreshEquipPorp(position);
    const CalcEquip* worn = Equip.GetDressedEquip(position);
    // A main property that scaled main properties would go round for ever.
    if (worn && CalcEquipProp::GetPositionFromBonusType(worn->baseProp.propType) == 0) {
        Recalc(CurrentBonus.BonusByEquip, worn->baseProp.propType);
    }
}

void Calculation::RefreshDataByBonusChange(BonusType btype) {
    // The global values come first, so a model that reads them while it refreshes gets the new
    // ones.
    CurrentBonus.Global.Refresh();
    RefreshEach(btype, Skills, Heros, Player, Stage, Mp, OtherProperty, AutoLevelUp, WorldSpeedUp, PlayerAutoAtk, Pet,
                Equip, Items);
    // A running damage item has just grown stronger; the items announce that with their next dispatch.
    if (btype == BonusType::ItemDamage) CurrentBonus.BonusByItem.ParseAllItems();
    RandomLogic::OnBonusChange(btype);
    // Sent last, so that listeners find the models already refreshed.
    BEventMgr::I().dispatchEvent(GameEvent::BonusChange, btype);
}

void Calculation::Recalc(BonusSource& source, BonusType type) {
    source.RecalcFinalBonus(type);
    Announce(type);
}

void Calculation::OnArtifactLevelChange(int id) {
    const CalcArtifact* artifact = GetArtifact(id);
    if (!artifact) return;
    // Brings the artifact source up to date for this type before the final values are built.
    // DamageAll goes along below because a new level also changes the total artifact damage, which
    // the `true` asks to recompute.
    CurrentBonus.BonusByArtifact.RecalcFinalBonus(artifact->spBonusType);
    OnBounsChanged(true, {BonusType::DamageAll, artifact->spBonusType});
}

void Calculation::OnSkillCoolDown(const CalcActiveSkill* skill) {
    // A skill without a passive bonus leaves the bonuses alone when it cools down.
    if (skill && skill->passiveType != BonusType::None) Recalc(CurrentBonus.BonusByActiveSkill, skill->passiveType);
}

void Calculation::OnItemStateChange(const CalcItem* item) {
    if (!item) return;
    // The source is refreshed for every item, but just two item types have a bonus to announce.
    CurrentBonus.BonusByItem.Refresh(*item);
    if (item->itemType == ItemType::Mp) Announce(BonusType::MpRecoverPercent);
    if (item->itemType == ItemType::Damage) Announce(BonusType::DamageAll);
}

void Calculation::OnPetBonusChange(const CalcPet* pet) {
    if (pet) Recalc(CurrentBonus.BonusByPet, pet->propType);
}

void Calculation::OnGainNewEquip(int equipId) {
    // A piece that the history does not take as new cannot change a suit, so all the work below is
    // skipped.
    if (!Suit.TryToAddHistoryEquip(equipId)) return;

    if (Suit.RefreshSuitByNewEquip(equipId)) {
        for (CalcSuit* suit : Suit.AllSuits) {
            // The dirty flag marks the suits that this piece has changed. It is cleared at once,
            // so the next new piece does not handle the same suit again.
            if (!suit->isDirty) continue;
            suit->UnDirty();
            SuitSkill.OnSuitActive(*suit);
            Recalc(CurrentBonus.BonusBySuit, suit->propType);
        }
        BEventMgr::I().dispatchEvent(UIEvent::SuitChange);
    }
    // Also runs when no suit has changed, as long as the piece was new to the history.
    SuitPack.OnSuitChange();
}

void Calculation::OnSuitBuffChange(BonusType type) {
    CurrentBonus.BonusBySuit.OnSuitBuffChange(type);
    Announce(type);
}

void Calculation::OnTalentBonusChange(const std::vector<BonusType>& bonusList) {
    // All the talent types are recalculated before the single call below, so no model sees half of
    // the batch.
    for (BonusType type : bonusList) CurrentBonus.BonusByTalent.RecalcFinalBonus(type);
    OnBounsChanged(false, bonusList);
}

void Calculation::UpdateBonusByVipRight(int id, VipRightType rightType, const std::string& rightValue) {
    // The right is stored whatever its type; the three types below are announced because they feed
    // a bonus directly.
    CurrentBonus.BonusByVip.AddVipRight(id, rightType, rightValue);
    if (rightType == VipRightType::GoldAll) Announce(BonusType::GoldAll);
    if (rightType == VipRightType::GoldOffLine) Announce(BonusType::GoldOffLine);
    if (rightType == VipRightType::DamageAll) Announce(BonusType::DamageAll);
}
