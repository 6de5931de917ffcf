/*
 * Keeps the talent points as a sum that can be worked out again: the stored total less the price
 * of the levels held is what remains to spend. ApplyTalent and ResetTalent change the nodes first
 * and then go through OnLevelsChanged, which refreshes the remainder and tells Calculation which
 * bonus types were touched. The nodes are built once, and later loads and resets only rewrite
 * their state. Migration from diamond skills raises levels on top of the save and notes their
 * price in SyncTalentPoint.
 */
#include "model/features/talents/CalcTalentAll.h"

#include "contracts/RewardRecords.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompTalent.h"
#include "tables/Tables.h"

namespace {

// Both id and level must match a rule exactly, so a skill level without its own row yields
// nothing.
const TableDiamondSkillToTalent* GetSkillToTalent(int id, int level) {
    return DataCache::GetTableData<TableDiamondSkillToTalent>(
        [&](const auto& rule) { return rule.IdOld == id && rule.LevelOld == level; });
}

}  // namespace

void CalcTalentAll::InitTalentList() {
    Reset();
    // A later call stops after the reset and keeps the nodes it has; adding the rows again would
    // double every talent.
    if (!Talents.empty()) return;
    for (const auto& row : DataCache::GetTable<TableTalent>()) Talents.Add(row);
}

void CalcTalentAll::SyncDiamondSkill(const std::vector<DiamondSkillInfo>& skills) {
    // Begun from the saved levels, so that none is lowered and none is credited twice.
    SetData(*PlayerUtil::I().GetComp<CompTalent>());
    const int spentBefore = SpentPoints();
    for (const auto& skill : skills) {
        const auto* row = GetSkillToTalent(skill.skillId, skill.level);
        if (!row || skill.level <= 0) continue;
        GrantMigratedLevel(row->IdNew1, row->LevelNew1);
        GrantMigratedLevel(row->IdNew2, row->LevelNew2);
    }
    // Measured as a difference, so levels already held cost nothing and prerequisites opened on
    // the way are included: 10 points spent before and 25 after add 15. SetData leaves this sum
    // alone, but Reset clears it.
    SyncTalentPoint += SpentPoints() - spentBefore;
}

void CalcTalentAll::GrantMigratedLevel(int id, int level) {
    auto* talent = GetTalent(id);
    if (!talent) return;
    talent->AddLevel(level - talent->currentLevel);
    // Walks back through the prerequisites and stops at the first one already unlocked, or where
    // the chain ends.
    for (auto* front = GetTalent(talent->frontId); front && !front->IsUnlock(); front = GetTalent(front->frontId)) {
        front->Unlock();
    }
}

void CalcTalentAll::SetData(CompTalent& comp) {
    TotalTalentPoint = comp.TotalTalentPoint;
    for (auto* talent : Talents) talent->SetData(comp.GetTalentInfo(talent->talentId));
    // Has to follow the loop, because the remainder is computed from the levels just loaded.
    UpdateResidueTalentPoint();
}

void CalcTalentAll::Reset() {
    TotalTalentPoint = ResidueTalentPoint = SyncTalentPoint = 0;
    for (auto* talent : Talents) talent->Reset();
}

CalcTalent* CalcTalentAll::GetSkillTalent(DiamondSkillType type) const {
    return Talents.Find([type](const CalcTalent& talent) { return talent.IsSkill() && talent.skillType == type; });
}

CalcTalent* CalcTalentAll::GetPassivTalent(BonusType type) const {
    // Skill nodes keep the bonus type None, so without the first test a search for None could
    // return one of them.
    return Talents.Find([type](const CalcTalent& talent) { return !talent.IsSkill() && talent.bonusType == type; });
}

bool CalcTalentAll::CheckSkillUnlock(DiamondSkillType type) const {
    const auto* talent = GetSkillTalent(type);
    return talent && talent->IsUnlock();
}

bool CalcTalentAll::CheckSpecialIsRun(BonusType type) const {
    const auto* talent = GetPassivTalent(type);
    return talent && talent->IsUnlock() && talent->open;
}

void CalcTalentAll::AddTalentPoint(int num) {
    TotalTalentPoint += num;
    UpdateResidueTalentPoint();
}

// Spending is never stored: it follows from the levels.
int CalcTalentAll::SpentPoints() const {
    int points = 0;
    for (const auto* talent : Talents) {
        if (talent->IsUnlock()) points += talent->GetExpendPoint();
    }
    return points;
}

void CalcTalentAll::UpdateResidueTalentPoint() {
    // Levels may cost more than the total, and the floor then shows 0: a total of 10 with 14 spent
    // is not -4.
    ResidueTalentPoint = std::max(0, TotalTalentPoint - SpentPoints());
    BEventMgr::I().dispatchEvent(UIEvent::TalentPointChange);
}

void CalcTalentAll::ApplyTalent(const std::vector<TalentAddInfo>& list) {
    std::vector<BonusType> bonuses;
    for (const auto& line : list) {
        auto* talent = GetTalent(line.talentId);
        if (!talent) continue;
        if (!talent->IsSkill()) bonuses.push_back(talent->bonusType);
        talent->AddLevel(line.addnum);
    }
    // Called once after the whole list, so the bonuses are recalculated from the final levels and
    // not for each line.
    OnLevelsChanged(bonuses);
}

void CalcTalentAll::ResetTalent() {
    std::vector<BonusType> bonuses;
    for (auto* talent : Talents) {
        // Noted before the node is reset, since afterwards it may be locked and its lost bonus
        // would go unreported.
        if (talent->IsUnlock() && !talent->IsSkill()) bonuses.push_back(talent->bonusType);
        talent->ResetTalent();
    }
    OnLevelsChanged(bonuses);
}

void CalcTalentAll::OnLevelsChanged(const std::vector<BonusType>& bonuses) {
    UpdateResidueTalentPoint();
    if (!bonuses.empty()) Calculation::I().OnTalentBonusChange(bonuses);
}

void CalcTalentAll::LookTalent(int id) {
    if (auto* talent = GetTalent(id)) talent->LookTalent();
}

void CalcTalentAll::LookAllTalent() {
    for (auto* talent : Talents) talent->LookTalent();
}
