/*
 * Keeps one skill per table row and hands each call to the skill with the given id, or to all of
 * them. InitSkillList has to run before SetData, which fills only skills that exist, and
 * UpdateStats has to run after it to compute their numbers. UpdatePerFrame then moves the states
 * on, and DispatchDirty reports changed skills in one event.
 */
#include "model/features/skills/CalcActiveSkillAll.h"

#include "contracts/GameEvent.h"
#include "contracts/SaveRecords.h"
#include "core/BEventMgr.h"
#include "tables/Tables.h"

void CalcActiveSkillAll::InitSkillList() {
    if (!Skills.empty()) return;
    for (const auto& row : DataCache::GetTable<TableActiveSkill>()) {
        auto& skill = Skills.Add(row);
        // The pointer outlives Reset, which assigns over each skill in place.
        if (skill.skillType == ActiveSkillType::GoldHand) GoldHandSkill = &skill;
    }
}

void CalcActiveSkillAll::SetData(const std::vector<SkillInfo>& skillList) {
    for (const auto& info : skillList) {
        if (auto* skill = GetSkill(info.skillId)) skill->SetData(info);
    }
}

void CalcActiveSkillAll::Reset() {
    for (auto* skill : Skills) skill->Reset();
}

int CalcActiveSkillAll::GetUnlockedBuffSkillCount() const {
    return static_cast<int>(
        std::ranges::count_if(Skills, [](auto* skill) { return skill->IsUnlocked() && skill->IsBuff(); }));
}

bool CalcActiveSkillAll::UnlockSkill(int id) {
    auto* skill = GetSkill(id);
    if (skill) skill->Unlock();
    return skill != nullptr;
}

// True means that the skill exists, not that it gained a level: at the top level UpgradeLevels
// adds none.
bool CalcActiveSkillAll::UpgradeSkill(int id, int levels) {
    auto* skill = GetSkill(id);
    if (skill) skill->UpgradeLevels(levels);
    return skill != nullptr;
}

bool CalcActiveSkillAll::UseSkill(int id, bool force) {
    auto* skill = GetSkill(id);
    if (!skill || (!force && !skill->UseAble())) return false;
    skill->UseSkill();
    return true;
}

void CalcActiveSkillAll::UpdateStats() {
    for (auto* skill : Skills) skill->UpdateStats();
}

void CalcActiveSkillAll::RefreshDataByBonusChange(BonusType type) {
    for (auto* skill : Skills) skill->RefreshDataByBonusChange(type);
}

void CalcActiveSkillAll::UpdatePerFrame() {
    for (auto* skill : Skills) skill->UpdateSkillState();
}

void CalcActiveSkillAll::DispatchDirty() {
    std::vector<int> ids;
    for (const auto* skill : Skills) {
        // Locked skills are not reported, though UnDirty below clears their flags as well. Nothing
        // is lost, since unlocking marks the skill dirty again.
        if (skill->isDirty && skill->IsUnlocked()) ids.push_back(skill->skillId);
    }
    if (ids.empty()) return;
    BEventMgr::I().dispatchEvent(GameEvent::UpdateSkill, std::move(ids));
    UnDirty();
}

void CalcActiveSkillAll::UnDirty() {
    for (auto* skill : Skills) skill->UnDirty();
}
