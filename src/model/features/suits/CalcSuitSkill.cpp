/*
 * Runs one suit skill on frame time from wind-up through use, recovery and cool-down back to
 * ready. Active starts the round and UpdatePerFrame moves it on by at most one state per call.
 * Both go through ChangeState, which restarts the timer and lets an ExtraBuff skill draw or drop
 * its bonus.
 */
#include "model/features/suits/CalcSuitSkill.h"

#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "model/stage/RandomLogic.h"
#include "tables/EquipTables.h"

CalcSuitSkill::CalcSuitSkill(const TableSuitSkill& row, int hero)
    : skillId(row.SuitSkillId),
      belongHero(hero),
      skillType(Utils::GetEnum<SuitSkillType>(row.SkillType)),
      activeType(Utils::GetEnum<SkillActiveType>(row.ActiveType)),
      skillCfg(&row) {}

// Readiness is tested first, so a busy skill makes no roll. Active itself does not test it; that
// is left to the caller.
bool CalcSuitSkill::CheckSkillActiveAble() const { return IsReady() && RandomLogic::Random(skillCfg->Chance); }

void CalcSuitSkill::Active() { ChangeState(SuitSkillState::USING_PRE, skillCfg->PreTime); }

void CalcSuitSkill::UpdatePerFrame() {
    if (IsReady()) return;
    stateTime += engine::Time::I().Delta();
    // Time beyond the end is dropped, since ChangeState zeroes the timer: a 0.3 s state at 0.2 s a
    // frame ends at 0.4 s and passes nothing on. A state of length 0 still takes one frame.
    if (stateTime < stateNeedTime) return;

    switch (curState) {
        case SuitSkillState::USING_PRE:
            return ChangeState(SuitSkillState::USING, static_cast<float>(skillCfg->SkillTime));
        case SuitSkillState::USING:
            ChangeState(SuitSkillState::USING_AFTER, skillCfg->AfterTime);
            // Sent after the change, so the copy in the event already shows USING_AFTER.
            if (skillCfg->SkillTime > 0) DispatchEvent();
            return;
        case SuitSkillState::USING_AFTER:
            return ChangeState(SuitSkillState::COOLDOWN, static_cast<float>(skillCfg->CDTime));
        default: return ChangeState(SuitSkillState::READY, 0);
    }
}

void CalcSuitSkill::DispatchEvent() const { BEventMgr::I().dispatchEvent(GameEvent::SuitSkillChange, *this); }

void CalcSuitSkill::ChangeState(SuitSkillState state, float seconds) {
    curState = state;
    stateTime = 0;
    stateNeedTime = seconds;
    // CheckSkillBuff reads curState, so it has to run after the new state is set.
    if (skillType == SuitSkillType::ExtraBuff) CheckSkillBuff();
}

void CalcSuitSkill::CheckSkillBuff() {
    const auto& buffs = CalcUtil::I().SuitExtraBuffs;
    if (curState == SuitSkillState::USING && !buffs.empty()) {
        const auto& drawn = buffs[Util::RandomInt(0, static_cast<int>(buffs.size()))];
        skillBuff = {true, drawn.type, drawn.value};
        Calculation::I().OnSuitBuffChange(drawn.type);
    } else if (skillBuff.isActive) {
        // The exchange empties skillBuff before Calculation is told, so a look at it during the
        // call finds no bonus, while the old type is still there to pass on.
        Calculation::I().OnSuitBuffChange(std::exchange(skillBuff, {}).bonusType);
    }
}
