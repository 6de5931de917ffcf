/*
 * Evaluates one unlock condition against the live Calculation model, reading its parameters from a
 * list of strings. The two position helpers compare the party's current stage and floor, and
 * IsConditionSatisfied borrows IsPastFloor so that a stage can count as finished partway through.
 */
#include "model/features/guide/GuideLogic.h"

#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/Lists.h"

bool GuideLogic::IsConditionSatisfied(ConditionType condition, const std::vector<std::string>& value) {
    auto& calc = Calculation::I();
    const int count = IntAt(value, 0);
    // Parsed on demand, because only the two guide conditions read the first value as a GuideType;
    // the rest take it as a number.
    const auto step = [&] { return Utils::GetEnum<GuideType>(AtOr(value, 0)); };
    switch (condition) {
        case ConditionType::None: return true;
        case ConditionType::GuideOpen: return !calc.HasGuide(step()) || calc.IsGuiding(step());
        case ConditionType::GuideFinish: return !calc.HasGuide(step());
        // With values 5 and 10 this holds once the stage history exceeds 5, or while the party
        // stands on stage 5 at floor 11 or higher.
        case ConditionType::StageFinish: return calc.HistoryStage() > count || IsPastFloor(count, IntAt(value, 1));
        case ConditionType::StageStart: return calc.HistoryStage() >= count;
        case ConditionType::Gold: return calc.CurrentCacheGold() >= BigNumber(AtOr(value, 0));
        case ConditionType::ArtifactPoint: return calc.CurrentCacheArtifactPoint() >= BigNumber(AtOr(value, 0));
        case ConditionType::HeroCount: return calc.GetUnlockedHeroCount() >= count;
        case ConditionType::ReviveCount: return calc.ReviveNum() >= IntAt(value, 0, 1);
        case ConditionType::HeroLevelAll: return calc.Heros.GetHeroTotalLevels() >= count;
        case ConditionType::ArtifactCount: return calc.Artifacts.GetCurrentCountWithUnChoose() >= count;
    }
    return false;
}

bool GuideLogic::IsPastFloor(int stage, int floor) {
    const auto& calc = Calculation::I();
    return calc.CurrentStage() == stage && floor > 0 && calc.CurrentFloor() > floor;
}

bool GuideLogic::IsBeyond(int stage, int floor) {
    return stage > 0 && (Calculation::I().CurrentStage() > stage || IsPastFloor(stage, floor));
}
