/*
 * Merges the base values and the sources into AllBonus, one entry per type. A Parse call re-reads
 * one source and then recombines the whole table, while RecalcFinalBonus redoes a single entry
 * from what the sources hold. The stored entries do not follow a source by themselves, so a change
 * made directly in a source shows up after the next recombination.
 */
#include "model/bonus/CalcAllBonus.h"

#include "core/Utils.h"
#include "tables/DataCache.h"
#include "tables/TableLogic.h"
#include "tables/Tables.h"

namespace {

// What a source without a say contributes.
double Neutral(BonusType type) { return TableLogic::IsMultiBonus(type) ? 1 : 0; }

// A zero or negative factor would wipe out or flip a product, so it counts as 1.
double FactorOrOne(double factor) { return factor > 0 ? factor : 1; }

}  // namespace

void CalcAllBonus::InitBaseBonus() {
    BaseBonus.Reset();
    for (const TablePassiveProp& row : DataCache::GetTable<TablePassiveProp>()) {
        const auto type = Utils::GetEnum<BonusType>(row.ExtraPropType);
        // A table value of 0.2 becomes the factor 1.2 for a multiplicative type and stays 0.2 for
        // an additive one.
        if (type != BonusType::None) BaseBonus.AddBonus(type, Neutral(type) + row.BaseBonus);
    }
}

void CalcAllBonus::Reset() {
    // AllBonus is emptied too, so combined reads give the neutral 1 or 0 until a refresh.
    CalcAllBonus fresh;
    fresh.BaseBonus = BaseBonus;
    fresh.BonusByItem = BonusByItem;
    *this = std::move(fresh);
}

void CalcAllBonus::Parse(BonusSource& source) {
    source.ParseAll();
    RefreshFinalBonusAll();
}

void CalcAllBonus::ParseAllVipRights(bool hasCharged, const std::vector<int>& rightIds,
                                     const std::vector<int>& productIds) {
    BonusByVip.ParseAllRight(hasCharged, rightIds, productIds);
    RefreshFinalBonusAll();
}

void CalcAllBonus::ParseAllItems() {
    BonusByItem.ParseAllItems();
    RefreshFinalBonusAll();
}

void CalcAllBonus::UpdateArtifactTotalDamage() {
    BonusByArtifact.UpdateTotalDamageBonus();
    // The artifact sum enters DamageAll and no other type, so one entry is enough.
    RecalcFinalBonus(BonusType::DamageAll);
}

void CalcAllBonus::RefreshFinalBonusAll() {
    for (int type = 0; type < IBonusDic::TypeCount; ++type) RecalcFinalBonus(static_cast<BonusType>(type));
}

BigNumber CalcAllBonus::GetBaseStatBonus(BonusType type) const {
    const bool multiplies = TableLogic::IsMultiBonus(type);
    BigNumber total = BaseBonus.GetStatBonus(type);
    // Factors 1.2 and 1.5 combine to 1.8, while additive 0.2 and 0.5 combine to 0.7. A source
    // without a contribution has to supply 1 or 0 accordingly, or it would distort the total.
    const auto combine = [&](const BigNumber& value) { total = multiplies ? total * value : total + value; };

    const IBonusDic* const sources[] = {&BonusByArtifact, &BonusByHero,        &BonusByEquip,  &BonusBySuit,
                                        &BonusByPet,      &BonusByActiveSkill, &BonusByTalent, &BonusBySociaty};
    for (const IBonusDic* source : sources) combine(source->GetStatBonus(type));
    combine(GetVipBonus(type));
    combine(GetItemBonus(type));
    // The artifacts' damage is a sum of shares, so 1 is added to make a factor: 0.5 becomes 1.5,
    // and no artifacts give 1.
    if (type == BonusType::DamageAll) combine(AllArtifactDamage() + 1);
    return total;
}

double CalcAllBonus::GetVipBonus(BonusType type) const {
    switch (type) {
        case BonusType::GoldOffLine: return FactorOrOne(BonusByVip.goldOffLine);
        case BonusType::GoldAll: return FactorOrOne(BonusByVip.goldAll);
        case BonusType::DamageAll: return FactorOrOne(BonusByVip.damageAll);
        default: return Neutral(type);
    }
}

double CalcAllBonus::GetItemBonus(BonusType type) const {
    switch (type) {
        case BonusType::MpRecoverPercent: return BonusByItem.ItemMpRecover;
        case BonusType::DamageAll: return FactorOrOne(BonusByItem.ItemDamage);
        default: return Neutral(type);
    }
}
