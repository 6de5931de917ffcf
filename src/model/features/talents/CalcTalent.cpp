/*
 * Models one talent node, which is a proc skill, a special node or a passive bonus. Level changes
 * go through SetLevel, which limits the level, raises historyMaxLv and refreshes the cached
 * values. Point costs come from summing table rows, and passive nodes of the Point kind grow with
 * that sum. For proc skills, CheckChance combines a minimum interval with a roll.
 */
#include "model/features/talents/CalcTalent.h"

#include "config/CalcUtil.h"
#include "contracts/SaveRecords.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/skills/SpecialLevels.h"
#include "model/stage/CalcStage.h"
#include "model/stage/RandomLogic.h"
#include "tables/Tables.h"

namespace {

TableAutoLevelUp AutoLevelUpAt(int lv) {
    const auto* row = DataCache::GetById<TableAutoLevelUp>(lv);
    // A level without a row gets the default record, so callers need no null check.
    return row ? *row : TableAutoLevelUp();
}

}  // namespace

CalcTalent::CalcTalent(const TableTalent& row)
    : talentId(row.ID),
      frontId(row.Front),
      acquireType(Utils::GetEnum<AcquireType>(row.AcquireType)),
      cfgMaxLevel(row.MaxLevel),
      cfgUnlockCost(row.UnlockCost),
      cfgTab(row.Tab),
      cfgBounsType(static_cast<TalentBounsType>(row.Bouns)),
      cfgGrowType(static_cast<TalentGrowType>(row.GrowType)),
      cfg(&row) {
    // The Type column is read as a skill or as a bonus depending on the kind of node.
    if (IsSkill())
        skillType = Utils::GetEnum<DiamondSkillType>(row.Type);
    else
        bonusType = Utils::GetEnum<BonusType>(row.Type);
}

void CalcTalent::SetData(const TalentInfo& info) {
    lastActiveTimeDelta = 0;
    // Has to precede SetLevel, which raises the history to the level if it is behind: a saved
    // history of 3 with level 5 becomes 5.
    historyMaxLv = info.historyMaxLv;
    SetLevel(info.level);
    open = info.open;
    isNew = info.isNew;
    unlockProgress = info.unlockProgress;
    lastWatchTime = info.lastWatch;
}

void CalcTalent::Reset() { *this = CalcTalent(*cfg); }

void CalcTalent::SetLevel(int lv) {
    // A cfgMaxLevel of 0 or less means no upper limit.
    currentLevel = std::max(0, cfgMaxLevel > 0 ? std::min(lv, cfgMaxLevel) : lv);
    historyMaxLv = std::max(historyMaxLv, currentLevel);
    UpdateProperty();
}

void CalcTalent::Unlock() {
    open = true;
    // The levels of a special node were earned rather than bought, so they come back with it.
    SetLevel(IsSpecial() ? std::max(1, historyMaxLv) : 1);
    if (acquireType != AcquireType::TalentPoint) isNew = true;
}

void CalcTalent::AddLevel(int addnum) {
    if (addnum <= 0) return;
    if (!IsUnlock()) {
        Unlock();
        // Unlocking uses up one of the levels. Adding 3 to a locked plain node gives 1 + 2 = 3; a
        // special node with a history of 4 comes back at 4 and ends at 6, unless its cap is lower.
        --addnum;
    }
    SetLevel(currentLevel + addnum);
}

void CalcTalent::OnOrOff() {
    if (IsUnlock()) open = !open;
}

void CalcTalent::ResetTalent() {
    open = true;
    const bool kept = acquireType == AcquireType::VipRight || acquireType == AcquireType::LoginDay;
    // Nodes from VipRight or LoginDay fall back to level 1 if they were unlocked, the others to 0.
    SetLevel(kept && IsUnlock() ? 1 : 0);
    // Special nodes keep their history, because Unlock restores their level from it.
    if (!IsSpecial()) historyMaxLv = 0;
}

int CalcTalent::GetLvToLvPoint(int min, int max) const {
    const int group = Strings::ParseInt(cfg->CostType).value_or(0);
    int points = 0;
    for (const auto* row : DataCache::GetAllById<TableTalentCostType>(group)) {
        // A row holds the cost of reaching its level, so `min` is left out and `max` included.
        // With costs 1, 2 and 3 at levels 2, 3 and 4, going from 1 to 3 takes 1 + 2 = 3 points.
        if (min < row->Level && row->Level <= max) points += row->Cost;
    }
    return points;
}

// Total points for a node at `lv`, its unlocking included. A level of 0 or less stands for the
// current level.
int CalcTalent::GetExpendPoint(int lv) const {
    return GetUnlockPoint() + GetLvToLvPoint(1, lv > 0 ? lv : currentLevel);
}

BigNumber CalcTalent::CalcPassiveAttr(int lv) const {
    if (cfgGrowType == TalentGrowType::Line) return cfg->Value * lv;
    if (cfgGrowType != TalentGrowType::Point) return 0;
    // Growth follows the points spent, not the level: Value 2, Initial 5 and 4 points spent give
    // 2^4 * 5 = 80. Levels 0 and 1 both give Initial.
    return lv <= 1 ? cfg->Initial : BigNumber::Pow(cfg->Value, GetExpendPoint(lv)) * cfg->Initial;
}

BigNumber CalcTalent::GetSpecialValueAtLv(int lv) const {
    if (cfgGrowType == TalentGrowType::TimeUp) return CalcUtil::I().TalentTimeUpEffect * static_cast<float>(lv);
    return cfgGrowType == TalentGrowType::AutoLvUp ? AutoLevelUpAt(lv).Value : 0;
}

BigNumber CalcTalent::GetSpecialUpgraderCost(int lv) const {
    if (cfgGrowType == TalentGrowType::TimeUp) return CalcUtil::I().TalentTimeUpUpgrade * static_cast<float>(lv);
    return cfgGrowType == TalentGrowType::AutoLvUp ? AutoLevelUpAt(lv).Cost : 0;
}

double CalcTalent::GetSkillDamageAtLevel(int lv) const { return cfg->Initial + cfg->Value * std::max(0, lv - 1); }

double CalcTalent::GetSkillChanceAtLevel(int lv) const {
    return GetSpeicalValue(lv, cfg->Chance, cfg->SpecialLevel, cfg->ChanceAtSpecial);
}

double CalcTalent::GetSkillRangeAtLevel(int lv) const {
    return GetSpeicalValue(lv, cfg->Range, cfg->SpecialLevel, cfg->RangAtSpecial);
}

bool CalcTalent::CheckChance(double chance) {
    // No roll is made before TimeLimit has passed. A failed roll leaves the timer alone, so the
    // next call may try again at once.
    if (lastActiveTimeDelta < cfg->TimeLimit || !RandomLogic::Random(chance)) return false;
    lastActiveTimeDelta = 0;
    return true;
}

bool CalcTalent::CheckChance(double chance, MonsterType monType) {
    if (skillType == DiamondSkillType::Palsy) {
        const bool timed = monType == MonsterType::Boss || monType == MonsterType::ActivityBoss;
        // Palsy needs a boss whose pause is not already running. Refusing it before the roll keeps
        // its interval from being used up.
        if (!timed || Calculation::I().Stage.BossIsPausing()) return false;
    }
    return CheckChance(chance);
}

void CalcTalent::UpdateProperty() {
    if (IsSkill()) {
        skillDamage = GetSkillDamageAtLevel(currentLevel);
        skillChance = GetSkillChanceAtLevel(currentLevel);
        skillRange = GetSkillRangeAtLevel(currentLevel);
    } else {
        // For nodes that are not skills, skillDamage carries the bonus or special value, and
        // chance and range are left untouched.
        skillDamage = IsSpecial() ? GetSpecialValueAtLv(currentLevel) : CalcPassiveAttr(currentLevel);
    }
}
