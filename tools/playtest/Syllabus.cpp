#include "tools/playtest/Syllabus.h"

#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/features/guide/CalcGuide.h"
#include "model/features/guide/GuideLogic.h"
#include "model/stage/CalcStage.h"
#include "tables/DataCache.h"
#include "tables/TaskTables.h"

namespace playtest {

namespace {

// Whether the game would show the step's pointers now: it would begin to guide at its next pass. The steps that never
// guide are staged by the game once the party has come to their floor: a fairy sent, a floor of chests.
bool WouldShow(GuideType step) {
    const IGuideData* pending = Calculation::I().Guide.GetGuideData(step);
    if (!pending) return false;
    switch (step) {
        case GuideType::Fairy1:
        case GuideType::Fairy2:
        case GuideType::MonsterChest:
        case GuideType::EquipDrop:
        case GuideType::MonsterMp: return pending->ForceStartAble();
        default: return pending->IsOpenAble();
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
        if (game.IsGuideFinished(step.value) || WouldShow(step.value)) dueSteps.insert(step.value);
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
