/*
 * Draws the types of new floors and monsters from two shared weight lists, and answers single
 * chance tests that do not use the lists. The chances come from bonuses, opened functions,
 * activities and the party's stage, but the lists store them. A change therefore reaches the draws
 * only when a Reset or On method computes the chance anew and writes it into its entry.
 */
#include "model/stage/RandomLogic.h"

#include <array>

#include "core/Util.h"
#include "model/Calculation.h"
#include "model/bonus/GlobalBonus.h"
#include "model/features/activity/CalcActivity.h"
#include "model/stage/CalcStage.h"

namespace {

// The weights are plain chances, not normalised: Normal comes last and takes what the others leave.
struct Odds {
    std::array<RandomLogic::RandWeight<StageFloorType>, 4> FloorRandList{
        {{StageFloorType::Chest},
         {StageFloorType::Skip},
         {StageFloorType::Skip, MonsterType::ActivityDoor},
         {StageFloorType::Normal}}};
    std::array<RandomLogic::RandWeight<MonsterType>, 3> MonsterRandList{
        {{MonsterType::MpMonster}, {MonsterType::ActivityMonster}, {MonsterType::Normal}}};
};

Odds& CurrentOdds() { return engine::Global<Odds>(); }

template <class List>
auto RandFromList(const List& randList) {
    const float roll = Util::RandomFloatSimple(0, 1);
    double sum = 0;
    for (const auto& entry : randList) {
        sum += entry.chance;
        if (roll < sum) return entry;
    }
    return randList.back();
}

void ChangeRandWeight(auto& randList, auto type, MonsterType extraType, double chance) {
    for (auto& entry : randList) {
        // Both fields are compared because Skip is listed twice, once plain and once as the door.
        if (entry.type == type && entry.extraType == extraType) entry.chance = chance;
    }
}

}  // namespace

bool RandomLogic::Random(double range) {
    constexpr int Grid = 1'000'000;
    // The draw leaves out Grid itself, so a chance of 1 always succeeds and a chance of 0 never
    // does.
    return static_cast<double>(Util::RandomInt(0, Grid)) / Grid < range;
}

int RandomLogic::RandMultiNum(double chance, int maxNum) {
    int count = 1;
    // A chance above 1 counts without a roll. Starting at 3 with a maximum of 5, the second and
    // third are certain (3 and 1.5), the fourth is rolled at 0.75 and the fifth at 0.375. The
    // result is 1 even when maxNum is lower.
    for (; chance > 0 && count < maxNum && (chance > 1 || Random(chance)); chance /= 2) ++count;
    return count;
}

bool RandomLogic::RandomGoldx10() { return Random(Calculation::I().GlobalBonusValue().Gold10xChance); }

RandomLogic::RandWeight<StageFloorType> RandomLogic::RandFloor() { return RandFromList(CurrentOdds().FloorRandList); }

RandomLogic::RandWeight<MonsterType> RandomLogic::RandMonster() { return RandFromList(CurrentOdds().MonsterRandList); }

double RandomLogic::GetFloorTypeChance(StageFloorType floorType, MonsterType extraType) {
    const Calculation& calc = Calculation::I();
    switch (floorType) {
        case StageFloorType::Normal: return 1;
        case StageFloorType::Chest:
            return calc.CheckFuncOpen(FuncType::MonsterChest) ? calc.GlobalBonusValue().GoldBoxChance : 0;
        case StageFloorType::Skip:
            if (extraType == MonsterType::ActivityDoor) return calc.Activity.GetActivityDoorChance();
            // On the best stage there is nothing to skip, so plain skip floors are not drawn
            // there. The door is not bound to this.
            return calc.Stage.IsInMaxStage() ? 0 : calc.GlobalBonusValue().SkipMonsterChance;
        default: return 0;
    }
}

double RandomLogic::GetMonsterTypeChance(MonsterType monType) {
    const Calculation& calc = Calculation::I();
    switch (monType) {
        case MonsterType::Normal: return 1;
        case MonsterType::ActivityMonster: return calc.Activity.GetActivityMonsterChance();
        case MonsterType::MpMonster:
            return calc.CheckFuncOpen(FuncType::MonsterMp) ? calc.GlobalBonusValue().MpMonsterChance : 0;
        default: return 0;
    }
}

void RandomLogic::ResetFloorRandWeight() {
    // Each entry passes its extra type too, so the door gets the activity's chance and not that of
    // a plain skip floor.
    for (auto& entry : CurrentOdds().FloorRandList) entry.chance = GetFloorTypeChance(entry.type, entry.extraType);
}

void RandomLogic::ResetMonsterRandWeight() {
    for (auto& entry : CurrentOdds().MonsterRandList) entry.chance = GetMonsterTypeChance(entry.type);
}

void RandomLogic::RefreshFloorRandChance(StageFloorType floorType, MonsterType extraType) {
    ChangeRandWeight(CurrentOdds().FloorRandList, floorType, extraType, GetFloorTypeChance(floorType, extraType));
}

void RandomLogic::RefreshMonsterRandChance(MonsterType monType) {
    ChangeRandWeight(CurrentOdds().MonsterRandList, monType, MonsterType::None, GetMonsterTypeChance(monType));
}

void RandomLogic::OnFunctionOpen(FuncType funcType) {
    if (funcType == FuncType::MonsterChest) RefreshFloorRandChance(StageFloorType::Chest);
    if (funcType == FuncType::MonsterMp) RefreshMonsterRandChance(MonsterType::MpMonster);
    if (funcType == FuncType::Activity) OnActivityChange();
}

void RandomLogic::OnActivityChange() {
    RefreshFloorRandChance(StageFloorType::Skip, MonsterType::ActivityDoor);
    RefreshMonsterRandChance(MonsterType::ActivityMonster);
}

void RandomLogic::OnBonusChange(BonusType btype) {
    // The refresh reads the global bonus values, so they must already contain the change when this
    // is called.
    if (btype == BonusType::GoldBoxChance) RefreshFloorRandChance(StageFloorType::Chest);
    if (btype == BonusType::SkipStageChance) RefreshFloorRandChance(StageFloorType::Skip);
    if (btype == BonusType::MpMonsterChance) RefreshMonsterRandChance(MonsterType::MpMonster);
}

// Of all the weights only the plain skip floor depends on the stage, through IsInMaxStage, so the
// caller must have moved currentStage first.
void RandomLogic::OnStageChange() { RefreshFloorRandChance(StageFloorType::Skip); }
