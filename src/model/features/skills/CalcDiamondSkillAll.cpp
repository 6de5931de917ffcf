/*
 * Builds one diamond skill per table row and loads saved records into them by id, so
 * InitDiamondSkillList has to run before SetData; a record whose id matches no skill is passed
 * over.
 */
#include "model/features/skills/CalcDiamondSkillAll.h"

#include "contracts/SaveRecords.h"
#include "tables/Tables.h"

void CalcDiamondSkillAll::InitDiamondSkillList() {
    if (!DiamondSkills.empty()) return;
    for (const auto& row : DataCache::GetTable<TableDiamondSkill>()) DiamondSkills.Add(row);
}

void CalcDiamondSkillAll::SetData(const std::vector<DiamondSkillInfo>& skillList) {
    for (const auto& info : skillList) {
        if (auto* skill = GetDiamondSKill(info.skillId)) skill->SetData(info, true);
    }
}

void CalcDiamondSkillAll::Reset() {
    for (auto* skill : DiamondSkills) skill->Reset();
}
