#include "tools/playtest/Syllabus.h"

#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/features/guide/GuideLogic.h"
#include "model/stage/CalcStage.h"
#include "tables/DataCache.h"
#include "tables/TaskTables.h"

namespace playtest {

namespace {

// Whether what the step waits for has come about, for the steps that a run may rightly never reach. Every other step
// is due from the start.
bool Reached(GuideType step) {
    const Calculation& game = Calculation::I();
    switch (step) {
        // After a boss got away.
        case GuideType::ChallengeBoss: return game.Stage.isEndless;
        // On the stage where reviving begins, once reviving is open.
        case GuideType::Revive:
            return game.CurrentStage() >= game.CurrentReviveLimit() && game.CheckFuncOpen(FuncType::Revive);
        // With the relics of a revive.
        case GuideType::BuyArtifact: return game.ReviveNum() > 0;
        default: return true;
    }
}

}  // namespace

Syllabus::Syllabus() {
    BEventMgr::I().addEvent(GameEvent::GuideOpen, this, [this](GuideType step) { dueSteps.insert(step); });
    Note();
}

void Syllabus::Note() {
    const Calculation& game = Calculation::I();
    for (const auto& step : engine::EnumEntries<GuideType>()) {
        if (game.IsGuideFinished(step.value) || Reached(step.value)) dueSteps.insert(step.value);
    }
    for (const TableOpenFunc& row : DataCache::GetTable<TableOpenFunc>()) {
        const auto function = engine::ParseEnum<FuncType>(row.FuncType);
        const auto condition = engine::ParseEnum<ConditionType>(row.ConditionType);
        if (!function || dueFunctions.contains(*function)) continue;
        if (game.CheckFuncOpen(*function) ||
            GuideLogic::IsConditionSatisfied(condition.value_or(ConditionType::None), row.ConditionValue))
            dueFunctions.insert(*function);
    }
}

}  // namespace playtest
