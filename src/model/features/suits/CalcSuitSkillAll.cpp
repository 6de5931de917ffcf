/*
 * Collects the skills of active suits and decides when one starts. Each frame adds to the common
 * cool-down, moves every skill on and then rolls for the walking ones. UpdatePerFrame sends the
 * event for a walking start itself, whereas CheckSkillActive and ForceActiveSkill only return the
 * skill.
 */
#include "model/features/suits/CalcSuitSkillAll.h"

#include "config/CalcUtil.h"
#include "core/Math.h"
#include "engine/time/Time.h"
#include "model/features/suits/CalcSuit.h"
#include "tables/Tables.h"

void CalcSuitSkillAll::SetData(const std::vector<CalcSuit*>& suitList) {
    for (const auto* suit : suitList) {
        if (suit->IsActive()) OnSuitActive(*suit);
    }
}

void CalcSuitSkillAll::OnSuitActive(const CalcSuit& suit) {
    if (suit.propType == BonusType::SpecialSkill) AddSkill(Math::RoundToInt(suit.propValue), suit.belongId);
}

void CalcSuitSkillAll::AddSkill(int skillId, int belongHero) {
    const auto* row = DataCache::GetById<TableSuitSkill>(skillId);
    // A skill already held is not added again and keeps its first hero.
    if (row && !GetSkill(skillId)) Skills.Add(*row, belongHero);
}

void CalcSuitSkillAll::UpdatePerFrame() {
    CommonCD += engine::Time::I().Delta();
    // Moving the skills on before the roll lets one that turns ready in this frame start in it,
    // and spares a new start from losing a frame of its wind-up.
    for (auto* skill : Skills) skill->UpdatePerFrame();
    if (const auto* started = CheckSkillActive(SkillActiveType::Walking, -1)) started->DispatchEvent();
}

CalcSuitSkill* CalcSuitSkillAll::CheckSkillActive(SkillActiveType activeType, int heroId) {
    if (!IsCommonCDOver()) return nullptr;
    if (heroId > 0) {
        // A hero tries its own skill whatever the trigger.
        auto* skill = GetSkillByHero(heroId);
        return skill && TryToActiveSkill(*skill) ? skill : nullptr;
    }
    for (auto* skill : Skills) {
        // Each skill has its own roll, in list order, and the first success ends the search, as it
        // has just restarted the common cool-down.
        if (skill->activeType == activeType && TryToActiveSkill(*skill)) return skill;
    }
    return nullptr;
}

CalcSuitSkill* CalcSuitSkillAll::ForceActiveSkill(SuitSkillType skillType) {
    // This also rules out a missing skill, so the pointer below cannot be null.
    if (!IsSkillReady(skillType)) return nullptr;
    auto* skill = GetSkillByType(skillType);
    skill->Active();
    return skill;
}

bool CalcSuitSkillAll::TryToActiveSkill(CalcSuitSkill& skill) {
    if (!skill.CheckSkillActiveAble()) return false;
    CommonCD = 0;
    skill.Active();
    return true;
}

bool CalcSuitSkillAll::IsSkillReady(SuitSkillType type) const {
    const auto* skill = GetSkillByType(type);
    return skill && skill->IsReady();
}

bool CalcSuitSkillAll::IsCommonCDOver() const { return CommonCD >= CalcUtil::I().SuitSkillCommonCD; }
