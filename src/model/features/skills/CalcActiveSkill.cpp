/*
 * Turns a table row and a level into a skill's effect, mana price, duration and gold prices, and
 * moves its state from ready through use to cool-down on the device's clock. ChangeSkillState
 * stamps when a state began and how long it lasts, and UpdateSkillState compares the elapsed time
 * with that. The effect, mana price and duration are cached by UpdateNumbers, while gold prices
 * are worked out on each call. SetData restores only level and state, so UpdateStats has to follow
 * it.
 */
#include "model/features/skills/CalcActiveSkill.h"

#include <algorithm>
#include <cmath>

#include "config/CalcUtil.h"
#include "contracts/SaveRecords.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/ActiveSkillLogic.h"
#include "model/features/DeviceClock.h"
#include "tables/HeroTables.h"

namespace {

// The bonuses that belong to one kind of skill alone.
struct OwnBonuses {
    std::optional<BonusType> value{};
    std::optional<BonusType> time{};
};

// The two strikes fill only `value`, so their `time` stays empty. An empty optional never equals a
// BonusType, which lets RefreshDataByBonusChange compare without checking first.
OwnBonuses OwnBonusesOf(ActiveSkillType type) {
    switch (type) {
        case ActiveSkillType::AuraBlade: return {BonusType::SkillAuraBladeDamage};
        case ActiveSkillType::WindCutter: return {BonusType::SkillWindCutterDamage};
        case ActiveSkillType::GoldHand: return {BonusType::SkillGoldHandEffect, BonusType::SkillGoldHandTime};
        case ActiveSkillType::TapDamage: return {BonusType::SkillTapDamageEffect, BonusType::SkillTapDamageTime};
        case ActiveSkillType::HeroDamage: return {BonusType::SkillHeroDamageEffect, BonusType::SkillHeroDamageTime};
        case ActiveSkillType::CritChance: return {BonusType::SkillCritChanceEffect, BonusType::SkillCritChanceTime};
        case ActiveSkillType::None: break;
    }
    return {};
}

// The bonus is a fraction: 0.2 leaves a factor of 0.8 on every gold price here.
double Discount() { return 1 - StatBonusValue(BonusType::AllUpgradeCost); }

}  // namespace

CalcActiveSkill::CalcActiveSkill(const TableActiveSkill& row)
    : skillId(row.ID),
      skillType(Utils::GetEnum<ActiveSkillType>(row.Type)),
      passiveType(ActiveSkillLogic::GetPassiveTypeFromSkillType(skillType)),
      cfgRequireLv(row.RequriedLevel),
      cfgTime(row.ActiveTime),
      cfg(&row) {}

void CalcActiveSkill::SetData(const SkillInfo& info) {
    // The level must be set before the state, because IsUnlocked on the next line reads it.
    currentLevel = std::clamp(info.skillLevel, 0, CalcUtil::I().ActiveSkillMaxLv);
    // An unlocked skill left at NONE could not be cast: UseAble asks for READY, and
    // UpdateSkillState does not move a skill out of NONE.
    state = IsUnlocked() && info.skillState == SkillState::NONE ? SkillState::READY : info.skillState;
    stateStartTime = info.stateStartTime;
}

void CalcActiveSkill::Reset() {
    *this = CalcActiveSkill(*cfg);
    UpdateStats();
}

void CalcActiveSkill::Unlock() {
    currentLevel = 1;
    ChangeSkillState(SkillState::READY);
    UpdateStats();
}

void CalcActiveSkill::UpgradeLevels(int levels) {
    currentLevel += std::min(levels, LevelsLeft());
    UpdateStats();
}

void CalcActiveSkill::ChangeSkillState(SkillState next) {
    isDirty = true;
    // A skill without a duration has nothing to wait for, so its use goes straight to cool-down.
    state = next == SkillState::USING && !IsBuff() ? SkillState::COOLDOWN : next;
    stateStartTime = DateTime::Now();
    // StateLength reads `state`, so this has to come after the assignment above.
    stateNeedTime = StateLength();
    // This tests the state asked for, not the one stored. A strike that drops from USING into
    // cool-down does not pass here; a buff whose time runs out does.
    if (next == SkillState::COOLDOWN) Calculation::I().OnSkillCoolDown(this);
}

void CalcActiveSkill::UpdateSkillState() {
    if (!IsUnlocked() || (state != SkillState::USING && state != SkillState::COOLDOWN)) return;
    // The save does not hold the length of a state.
    if (stateNeedTime <= 0) stateNeedTime = StateLength();
    if (PullBackToNow(stateStartTime)) return;
    // Seconds since the state should have ended. A 30 s use begun 50 s ago is 20 s overdue: with a
    // cool-down of 15 s the skill ends up READY, with one of 60 s the cool-down starts now at full
    // length.
    const double overdue = Utils::SecondsFromNow(stateStartTime) - stateNeedTime;
    if (overdue < 0) return;

    if (state == SkillState::COOLDOWN) return ChangeSkillState(SkillState::READY);
    // COOLDOWN is entered even when it has already passed, so that Calculation still hears that
    // the use is over.
    ChangeSkillState(SkillState::COOLDOWN);
    // The cool-down too may have passed while the game was closed.
    if (overdue >= CalcUtil::I().ActiveSkillCD) ChangeSkillState(SkillState::READY);
}

double CalcActiveSkill::StateLength() const {
    if (state == SkillState::USING) return activeTime;
    return state == SkillState::COOLDOWN ? CalcUtil::I().ActiveSkillCD : 0;
}

// The numbers come first: a skill loaded in the middle of its use takes its length from
// activeTime, and with that still 0 the use would end at once.
void CalcActiveSkill::UpdateStats() {
    UpdateNumbers();
    UpdateSkillState();
}

// Recomputes only for bonuses that feed the cached numbers. A use already running keeps the
// stateNeedTime it began with; the new activeTime counts from the next use.
void CalcActiveSkill::RefreshDataByBonusChange(BonusType type) {
    const OwnBonuses own = OwnBonusesOf(skillType);
    if (type == own.value || type == own.time || type == BonusType::SkillTime || type == BonusType::MpCost ||
        type == BonusType::MpCostValue) {
        UpdateNumbers();
    }
}

void CalcActiveSkill::UpdateNumbers() {
    isDirty = true;
    skillValue = GetSkillValueAtLevel(currentLevel);
    mpCost = GetMpCostAtLevel(currentLevel);
    activeTime = IsBuff() ? cfgTime + StatBonusValue(BonusType::SkillTime) : 0;
    if (const auto bonus = OwnBonusesOf(skillType).time) activeTime += StatBonusValue(*bonus);
}

// Level 0 reads like level 1, so a locked skill shows its first value. With Magnitude 10 and
// UpgradeMagnitude 2, levels 0 and 1 give 10 and level 4 gives 16.
double CalcActiveSkill::GetSkillBaseValueAtLevel(int lv) const {
    return cfg->Magnitude + cfg->UpgradeMagnitude * std::max(0, lv - 1);
}

BigNumber CalcActiveSkill::GetSkillValueAtLevel(int lv) const {
    const BigNumber base = GetSkillBaseValueAtLevel(lv);
    const auto bonus = OwnBonusesOf(skillType).value;
    if (!bonus) return base;
    // Crit chance takes its bonus as a sum, the other kinds take theirs as a factor.
    return skillType == ActiveSkillType::CritChance ? base + StatBonus(*bonus) : base * StatBonusFactor(*bonus);
}

double CalcActiveSkill::GetMpCostAtLevel(int lv) const {
    const double base = cfg->CostMp + cfg->CostMpIncreasePerLv * std::max(0, lv - 1);
    // The MpCost bonus divides, and the flat MpCostValue comes off after rounding. A base of 50
    // with bonuses 0.25 and 5 costs 50 / 1.25 - 5 = 35.
    return std::nearbyint(base / (1 + StatBonusValue(BonusType::MpCost))) - StatBonusValue(BonusType::MpCostValue);
}

BigNumber CalcActiveSkill::StrikeDamage(const BigNumber& value) const {
    const bool strikes = skillType == ActiveSkillType::AuraBlade || skillType == ActiveSkillType::WindCutter;
    return strikes ? Calculation::I().CurrentPlayerDamage() * value : 0;
}

double CalcActiveSkill::UnlockCost() const { return cfg->UnlockCost * Discount(); }

BigNumber CalcActiveSkill::GetUpgradeCostByLevel(int level) const { return StepCost(level).Ceil(); }

BigNumber CalcActiveSkill::GetUpgradeCostByMultiLevels(int levels) const {
    const int count = std::min(levels, LevelsLeft());
    const double growth = CostGrowth();
    // Sum of a geometric series, in units of the next step's price. Growth 2 over 3 levels gives
    // (8 - 1) / 1 = 7, that is 1 + 2 + 4. Growth 1 needs its own case, as it would divide by zero.
    const BigNumber steps = growth == 1 ? count : (BigNumber::Pow(growth, count) - 1) / (growth - 1);
    return (StepCost(currentLevel) * steps).Ceil();
}

int CalcActiveSkill::GetNumLevelsToUnlockByGivenGoldAmount(const BigNumber& gold) const {
    if (gold <= 0) return 1;
    const double growth = CostGrowth();
    const BigNumber steps = gold / StepCost(currentLevel);
    // The series of GetUpgradeCostByMultiLevels solved for the count: gold worth 7 steps at growth
    // 2 gives log2(7 * 1 + 1) = 3 levels.
    const int affordable = growth == 1 ? steps.ToInt() : Math::ToInt(BigNumber::Log(steps * (growth - 1) + 1, growth));
    // The lower bound is applied last and wins at the top level, where LevelsLeft is 0. std::clamp
    // would be undefined with its bounds crossed like that. A result of 1 therefore does not prove
    // that the gold suffices.
    return std::max(1, std::min(affordable, LevelsLeft()));
}

int CalcActiveSkill::LevelsLeft() const { return CalcUtil::I().ActiveSkillMaxLv - currentLevel; }

BigNumber CalcActiveSkill::StepCost(int level) const {
    const auto& tuning = CalcUtil::I();
    const double factor = tuning.TapCostSlowDownLevel * tuning.ActiveSkillUpgradeMultiplier * Discount();
    // Each level adds cfg->UpgradeCost to the exponent, so neighbouring prices differ by the
    // factor CostGrowth returns. Change one and the other must follow, or the bulk prices stop
    // matching.
    return BigNumber::Pow(tuning.ActiveSkillUpgradeBase, cfg->UpgradeCost * level + cfgRequireLv) * factor;
}

double CalcActiveSkill::CostGrowth() const { return std::pow(CalcUtil::I().ActiveSkillUpgradeBase, cfg->UpgradeCost); }
