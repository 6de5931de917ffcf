/*
 * Runs a companion's progress through levels, evolution, rebirth and skills, and derives its
 * damage and prices from that. The actions change the progress first and then recompute:
 * UpdateSkills builds the hero's own damage factor, UpdateNextSkill picks the next skill to buy,
 * and UpdateStats turns the result into damage per second, attack time and damage per hit. Prices
 * grow from actualUnlockCost, which UpdateNextLevelCost refreshes. RefreshDataByBonusChange redoes
 * the part that a changed bonus touches.
 */
#include "model/characters/CalcHero.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/SaveRecords.h"
#include "core/Utils.h"
#include "model/CalcOther.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/RecordLists.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "tables/TableLogic.h"

namespace {

// Level 0, a companion not yet hired, is rated as level 1.
int ClampLevel(int level) { return std::clamp(level, 1, CalcUtil::I().HeroRebornLevel); }

// What a skill gives once it has been bought in `lives` of the hero's lives.
BigNumber SkillValueAfter(const HeroSkillUnlockInfo& skill, int lives) {
    // Without this test a multiplicative skill would give 1, since a power of zero is 1. With a
    // value of 1.5 and two lives, a multiplicative skill gives 2.25 and an additive one 3.
    if (lives == 0) return 0;
    return TableLogic::IsMultiBonus(skill.skillType) ? BigNumber::Pow(skill.cfgValue, lives)
                                                     : BigNumber(skill.cfgValue * lives);
}

}  // namespace

CalcHero::CalcHero(int id) {
    ParseTableData(id);
    for (const TablePassiveSkill& row : DataCache::GetTable<TablePassiveSkill>()) {
        if (row.Owner != id) continue;
        HeroSkillUnlockInfo& skill = skills.emplace_back();
        skill.skillId = row.ID;
        skill.skillType = Utils::GetEnum<BonusType>(row.Type);
        skill.requireLv = row.RequriedLevel;
        skill.cfgValue = row.Magnitude;
        skill.cfgThisHeroDamage = row.ThisHeroDamage;
    }
}

void CalcHero::SetData(const HeroInfo& heroInfo) {
    isNewHero = heroInfo.isNewHero;
    // A saved level above the rebirth level is cut down to it.
    currentLevel = std::min(CalcUtil::I().HeroRebornLevel, heroInfo.level);
    rebornLevel = heroInfo.reborn;
    showToListTop = heroInfo.ShowToListTop;
    for (int id : heroInfo.skillList) {
        // Saved ids that match none of this hero's skills are ignored. Skill values and stats are
        // not recomputed in this method; that takes UpdateSkills and UpdateStats.
        if (HeroSkillUnlockInfo* skill = GetSkill(id)) skill->unlocked = true;
    }
    UpdateNextSkill();
}

void CalcHero::Reset() {
    currentLevel = 0;
    rebornLevel = 0;
    showToListTop = false;
    isNewHero = false;
    ResetSkills();
    UpdateSkills();
    UpdateStats();
}

// The test is for equality because a level above this one means that the hero has already evolved.
bool CalcHero::NeedEvolution() const { return currentLevel == CalcUtil::I().HeroEvolveLevel; }

bool CalcHero::NeedReborn() const {
    return currentLevel == CalcUtil::I().HeroRebornLevel && rebornLevel < CalcUtil::I().HeroMaxReborn;
}

bool CalcHero::IsAtMaxLevel() const {
    return currentLevel >= CalcUtil::I().HeroRebornLevel && rebornLevel >= CalcUtil::I().HeroMaxReborn;
}

int CalcHero::GetMaxLevel(int iLevel) {
    const CalcUtil& tuning = CalcUtil::I();
    // The evolution level itself still has the lower cap, so ordinary upgrades stop there. If
    // evolution is at 100 and rebirth at 200, level 100 is capped at 100 and level 101 at 200.
    return iLevel > tuning.HeroEvolveLevel ? tuning.HeroRebornLevel : tuning.HeroEvolveLevel;
}

void CalcHero::Unlock() {
    currentLevel = 1;
    UpdateNextSkill();
    UpdateStats();
}

bool CalcHero::UpgradeLevels(int levels) {
    if (levels <= 0) return false;
    // A request beyond the cap is cut: 10 levels with 3 left add 3. maxLevel comes from the last
    // UpdateStats.
    currentLevel += std::min(levels, maxLevel - currentLevel);
    UpdateStats();
    return true;
}

bool CalcHero::Evolve() {
    if (!NeedEvolution()) return false;
    // This one step crosses the evolution level, after which UpdateStats raises maxLevel to the
    // rebirth level.
    ++currentLevel;
    UpdateStats();
    return true;
}

bool CalcHero::Reborn() {
    if (!NeedReborn()) return false;
    // The life count must rise before UpdateSkills runs. The skills are locked again, and their
    // values from before the purchase then cover the life just finished, so its damage increases
    // are kept.
    ++rebornLevel;
    showToListTop = false;
    ResetSkills();
    UpdateSkills();
    Unlock();
    return true;
}

bool CalcHero::UnlockSkill(int skillId) {
    HeroSkillUnlockInfo* skill = GetSkill(skillId);
    if (!CheckSkillUnlockAble(skill)) return false;
    skill->unlocked = true;
    // The skill factor has to be rebuilt before UpdateStats, which multiplies it into the damage.
    UpdateSkills();
    UpdateNextSkill();
    UpdateStats();
    return true;
}

HeroSkillUnlockInfo* CalcHero::GetSkill(int skillId) {
    return RecordLists::FindBy(skills, &HeroSkillUnlockInfo::skillId, skillId);
}

bool CalcHero::CheckSkillUnlockAble(const HeroSkillUnlockInfo* skill) const {
    return skill && !skill->unlocked && currentLevel >= skill->requireLv;
}

void CalcHero::ResetSkills() {
    for (HeroSkillUnlockInfo& skill : skills) skill.unlocked = false;
    nextSkill = nullptr;
}

void CalcHero::UpdateNextSkill() {
    // Picks the first locked skill in table order, whatever level it requires. The pointer leads
    // into the skills vector, so adding or removing elements there would invalidate it.
    const auto locked = std::ranges::find(skills, false, &HeroSkillUnlockInfo::unlocked);
    nextSkill = locked == skills.end() ? nullptr : &*locked;
}

void CalcHero::UpdateSkills() {
    const BigNumber effect = StatBonus(BonusType::HeroSkillEffect) + 1;
    currentPassiveThisHeroDamage = 1;
    for (HeroSkillUnlockInfo& skill : skills) {
        // Both values are kept: one counts the current life as bought, the other counts the
        // earlier lives alone. With cfgThisHeroDamage 2, rebornLevel 1 and effect 1, the damage
        // increase is 4 once bought and 2 before.
        skill.skillValue = SkillValueAfter(skill, rebornLevel + 1) * effect;
        skill.preEvoSkillValue = SkillValueAfter(skill, rebornLevel) * effect;
        skill.damageIncrease = skill.cfgThisHeroDamage * (rebornLevel + 1) * effect;
        skill.preEvoDamageIncrease = skill.cfgThisHeroDamage * rebornLevel * effect;

        const BigNumber& increase = skill.unlocked ? skill.damageIncrease : skill.preEvoDamageIncrease;
        // The floor of 1 keeps a skill with no increase, such as a locked one in the first life,
        // from zeroing the product.
        currentPassiveThisHeroDamage *= BigNumber::Max(increase, 1);
        if (skill.skillType == BonusType::ThisHeroDamage) {
            currentPassiveThisHeroDamage *= BigNumber::Max(skill.CurrentValue(), 1);
        }
    }
}

BigNumber CalcHero::GetPerchaseCost(int reborn) const {
    if (purchaseCostList.empty()) return 0;
    // Rebirths beyond the end of the list use its last price.
    return purchaseCostList[std::clamp(reborn, 0, static_cast<int>(purchaseCostList.size()) - 1)];
}

double CalcHero::GetUpgradeCostBonus() {
    // The two discounts multiply: 0.2 and 0.1 leave 0.8 * 0.9 = 0.72 of the price.
    return (1 - StatBonusValue(BonusType::AllUpgradeCost)) * (1 - StatBonusValue(BonusType::HeroUpgradeCost));
}

BigNumber CalcHero::GetUnlockCost(int reborn) const {
    const CalcUtil& tuning = CalcUtil::I();
    if (reborn < 0) reborn = rebornLevel;
    // Each rebirth moves the hero up by a full loop of ranks. With calcLv 5, a loop of 30 and an
    // offset of 10, two rebirths give 5 + 30 - 10 = 25; none gives -35, which is raised to 0 so
    // that the power becomes 1.
    const double rank = calcLv + tuning.HeroLoopNum * (reborn - 1.0) - tuning.HeroUnlockCostOffset;
    return GetPerchaseCost(reborn) * BigNumber::Pow(tuning.HeroUnlockRatioBase, std::max(rank, 0.0)) *
           GetUpgradeCostBonus();
}

BigNumber CalcHero::PriceAtLevel(double level) const {
    // Reads the stored unlock price, so actualUnlockCost must be up to date before upgrade,
    // evolution or skill prices are asked for.
    return actualUnlockCost * BigNumber::Pow(CalcUtil::I().HeroUpgradeBase, level);
}

BigNumber CalcHero::GetUpgradeCostByMultiLevels(int iLevels, int startLevel) const {
    if (startLevel < 0) startLevel = currentLevel;
    // A purchase never reaches past the cap of the starting level; at the cap the price is 0.
    const int levels = std::min(iLevels, GetMaxLevel(startLevel) - startLevel);
    if (levels <= 0) return 0;
    return SeriesPrice(PriceAtLevel(startLevel), CalcUtil::I().HeroUpgradeBase, levels).Ceil();
}

int CalcHero::GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& iGold, int startLevel) const {
    if (startLevel < 0) startLevel = currentLevel;
    const int left = GetMaxLevel(startLevel) - startLevel;
    // Gold beyond the price of the remaining levels settles the count without solving the series.
    const int affordable = iGold > GetUpgradeCostByMultiLevels(left, startLevel)
                               ? left
                               : SeriesLevels(PriceAtLevel(startLevel), CalcUtil::I().HeroUpgradeBase, iGold);
    // At least one level is asked for even when the gold buys none, so a result of 1 does not
    // prove that it can be paid. The outer limit still gives 0 at the cap.
    return std::min(left, Calculation::I().OtherProperty.GetUpLevelToTenPower(startLevel, std::max(1, affordable)));
}

BigNumber CalcHero::GetEvolveCost() const {
    return PriceAtLevel(CalcUtil::I().HeroEvolveCostOffsetLevel + CalcUtil::I().HeroEvolveLevel);
}

// By default this prices the next life, whereas GetUnlockCost by itself prices the current one.
BigNumber CalcHero::GetRebornCost(int reborn) const { return GetUnlockCost(reborn < 0 ? rebornLevel + 1 : reborn); }

BigNumber CalcHero::NextSkillUnlockCost() const {
    return nextSkill ? PriceAtLevel(CalcUtil::I().HeroSkillCostOffsetLevel + nextSkill->requireLv) : BigNumber();
}

void CalcHero::UpdateNextLevelCost() {
    // This must come first, because PriceAtLevel builds the skill, evolution and upgrade prices on
    // it.
    actualUnlockCost = GetUnlockCost();
    if (!IsUnlocked()) {
        nextLevelCost = actualUnlockCost;
    } else if (HasNextSkill()) {
        // A skill that is due is priced ahead of rebirth, evolution and levels. Those two in turn
        // precede the plain upgrade, whose price would be 0 at either cap.
        nextLevelCost = NextSkillUnlockCost();
    } else if (NeedReborn()) {
        nextLevelCost = GetRebornCost();
    } else if (NeedEvolution()) {
        nextLevelCost = GetEvolveCost();
    } else {
        nextLevelCost = GetUpgradeCostByMultiLevels(1);
    }
}

BigNumber CalcHero::GetBaseDps(int iLevel) const {
    const CalcUtil& tuning = CalcUtil::I();
    const int level = ClampLevel(iLevel);
    // The loss per rank stops growing after one loop, while the exponent below goes on rising with
    // rebirths. With an inefficiency of 0.02, calcLv 5, a loop of 30 and one rebirth, the factor
    // is 0.9 to the power of 35.
    const double efficiency = 1 - tuning.HeroInefficiency * std::min(calcLv, tuning.HeroLoopNum);
    const double rank = calcLv + static_cast<double>(tuning.HeroLoopNum) * rebornLevel;
    return GetPerchaseCost(rebornLevel) * tuning.DMGScaleDown * BigNumber::Pow(efficiency, rank) * level *
           GetLevelRatio(level) * GetFavorBonus();
}

BigNumber CalcHero::GetDPSByLevel(int iLevel) const {
    // The current level uses the cached base, so currentBaseDps has to be refreshed before this is
    // called for it.
    const BigNumber base = ClampLevel(iLevel) == currentLevel ? currentBaseDps : GetBaseDps(iLevel);
    const BonusType classType = GetHeroSpecialBonusType();
    BigNumber factor =
        currentPassiveThisHeroDamage * StatBonusFactor(BonusType::DamageAll) * StatBonusFactor(BonusType::HeroDamage);
    if (classType != BonusType::None) factor *= StatBonusFactor(classType);
    factor = factor * ReviveDamageFactor() * StatBonusFactor(BonusType::HeroDps);
    return base * (factor * (StatBonusValue(BonusType::AttackSpeed) + 1));
}

// Attack speed shortens the cooldown by the factor that GetDPSByLevel adds to the damage per
// second: a bonus of 0.5 means 1.5 times the damage per second at 1/1.5 of the time, so a single
// hit stays the same apart from rounding.
double CalcHero::GetCoolDown() const { return cfgAtkTime / (1 + StatBonusValue(BonusType::AttackSpeed)); }

BigNumber CalcHero::GetFavorBonus() const {
    return Calculation::I().GetHeroFavorBonus(intId) * StatBonusFactor(BonusType::FavorDPSMulti);
}

BonusType CalcHero::GetHeroSpecialBonusType() const {
    switch (heroType) {
        case HeroType::Warrior: return BonusType::WarriorDamage;
        case HeroType::Archer: return BonusType::ArcherDamage;
        case HeroType::Magician: return BonusType::MagicianDamage;
        default: return BonusType::None;
    }
}

void CalcHero::UpdateStats() {
    ICalcCharacterBase::UpdateStats();
    // The order matters: the cap and the base damage are stored first, GetDPSByLevel reads that
    // base, and the damage per hit needs both the damage per second and the attack time.
    maxLevel = GetMaxLevel(currentLevel);
    currentBaseDps = GetBaseDps(currentLevel);
    currentDPS = GetDPSByLevel(currentLevel);
    currentAtkTime = GetCoolDown();
    currentDamage = (currentDPS * currentAtkTime).Round();
    Calculation::I().Heros.DpsChanged = true;
}

void CalcHero::UpdateCriticalChance() {
    isDirty = true;
    critChange = StatBonusValue(BonusType::CritChance) + StatBonusValue(BonusType::HeroCritChance);
}

void CalcHero::UpdateCriticalDamageMultiplier() { SetCriticalDamage(BonusType::HeroCritDamage); }

void CalcHero::RefreshDataByBonusChange(BonusType btype) {
    using enum BonusType;
    switch (btype) {
        case DamageAll:
        case HeroDamage:
        case HeroDps:
        case DamageFromReviveNum:
        case AttackSpeed:
        case FavorDPSMulti: UpdateStats(); break;
        case WarriorDamage:
        case ArcherDamage:
        case MagicianDamage:
            // A class bonus concerns heroes of that class, so the others skip the recomputation.
            if (btype == GetHeroSpecialBonusType()) UpdateStats();
            break;
        case CritChance:
        case HeroCritChance: UpdateCriticalChance(); break;
        case CritDamage:
        case HeroCritDamage: UpdateCriticalDamageMultiplier(); break;
        case AllUpgradeCost:
        // A discount changes prices but not damage, so the full UpdateStats is not needed.
        case HeroUpgradeCost: UpdateNextLevelCost(); break;
        default: MarkIfSceneReads(btype);
    }
}
