#pragma once

#include "tables/TableEnums.h"

struct TableSuitSkill;

enum class SuitSkillState { NONE, READY, USING_PRE, USING, USING_AFTER, COOLDOWN };

// The random bonus that an ExtraBuff skill gives while it is in use.
struct CalcSuitSkillBuff {
    bool isActive = false;
    BonusType bonusType = BonusType::None;
    double bonusValue = 0;
};

// The special move a suit gives its hero: wind-up, use, recovery and cool-down, on frame time.
class CalcSuitSkill {
public:
    CalcSuitSkill(const TableSuitSkill& row, int hero);

    bool IsReady() const { return curState == SuitSkillState::READY; }
    // Rolls the skill's chance.
    bool CheckSkillActiveAble() const;
    void Active();
    void UpdatePerFrame();
    // The payload is a copy: by the time it arrives the skill may have moved on.
    void DispatchEvent() const;

    int skillId;
    int belongHero;
    SuitSkillType skillType;
    SkillActiveType activeType;
    const TableSuitSkill* skillCfg;
    SuitSkillState curState = SuitSkillState::READY;
    float stateTime = 0;
    float stateNeedTime = 0;
    CalcSuitSkillBuff skillBuff;

private:
    void ChangeState(SuitSkillState state, float seconds);
    void CheckSkillBuff();
};
