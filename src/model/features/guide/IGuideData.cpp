/*
 * Runs the life cycle that tutorial steps share. A table row fixes the stage limits, Open, Finish
 * and Pause switch the guiding state, and DealWithGuideAct counts acts towards the goal. Each
 * switch is complete before its event goes out, so listeners see the new state.
 */
#include "model/features/guide/IGuideData.h"

#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/Lists.h"
#include "model/features/guide/GuideLogic.h"
#include "tables/TaskTables.h"

IGuideData::IGuideData(const TableGuide& row, GuideActType act, Counts counts)
    : guideType(Utils::GetEnum<GuideType>(row.GuideStep)),
      strExtra(row.ExtraValue),
      forceStartStage(AtOr(row.ForceStartStage, 0)),
      forceStartFloor(AtOr(row.ForceStartStage, 1)),
      forceFinishStage(AtOr(row.ForceFinishStage, 0)),
      forceFinishFloor(AtOr(row.ForceFinishStage, 1)),
      guideAct(act),
      counts(counts) {}

void IGuideData::Open() {
    isGuiding = true;
    curGuideActNum = 0;
    BEventMgr::I().dispatchEvent(GameEvent::GuideOpen, guideType);
}

void IGuideData::Finish() {
    isGuiding = false;
    // Filling the counter makes IsFinished hold even when the step ends without its acts having
    // been done.
    curGuideActNum = cfgGuideActNum;
    BEventMgr::I().dispatchEvent(GameEvent::GuideFinish, guideType);
}

void IGuideData::Pause() {
    isGuiding = false;
    curGuideActNum = 0;
    BEventMgr::I().dispatchEvent(GameEvent::GuidePause, guideType);
}

bool IGuideData::ItsFunctionIsOpen() const {
    return leadsThrough == FuncType::None || Calculation::I().CheckFuncOpen(leadsThrough);
}

bool IGuideData::IsForceFinished() const { return GuideLogic::IsBeyond(forceFinishStage, forceFinishFloor); }

bool IGuideData::ForceStartAble() const {
    const auto& calc = Calculation::I();
    // Pairs compare the stage first and the floor second: for a start of stage 3, floor 5, stage 4
    // floor 1 passes and stage 3 floor 4 does not.
    return forceStartStage > 0 &&
           std::pair(calc.CurrentStage(), calc.CurrentFloor()) >= std::pair(forceStartStage, forceStartFloor);
}

bool IGuideData::DealWithGuideAct(GuideActType act) {
    if (!IsGuidingAct(act) || (!isGuiding && counts == Counts::WhileGuiding)) return false;
    ++curGuideActNum;
    return true;
}
