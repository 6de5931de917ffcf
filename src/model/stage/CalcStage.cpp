/*
 * Walks the party through a stage on a fixed set of floors that are reused in turn. Leaving a
 * floor raises currentFloorFlag, and the type of the floor left picks the path: plain recycling, a
 * jump over stages, or the outcome of the boss fight, which opens the next stage or starts the
 * endless loop. UpdateStageStats must have set the base values and maxFloor before floors are
 * spawned, since spawning reads them. Changed floors are marked dirty, and DispatchDirty later
 * gathers those still ahead of the party into one event.
 */
#include "model/stage/CalcStage.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/SpecialThemeStageInfo.h"
#include "core/BEventMgr.h"
#include "core/Math.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "model/bonus/StatBonus.h"
#include "model/features/guide/CalcGuide.h"
#include "model/stage/RandomLogic.h"

namespace {

constexpr int WindowSize = StageLogic::FloorCacheNum;

}  // namespace

CalcStage::CalcStage() {
    // The window holds pointers into floorStore, so scrolling reorders pointers and a CalcFloor
    // keeps its address while its content and identity change.
    for (CalcFloor& floor : floorStore) floors.push_back(&floor);
}

void CalcStage::Reset() {
    // With themeId back at 0, the next ChangeTheme to a real theme selects its monster pool again
    // instead of returning early.
    themeId = currentStage = currentFloor = currentFloorFlag = lastBossFloorFlag = 0;
    historyStage = reviveNum = reviveStageLimit = baseFloor = maxFloor = 0;
    isEndless = isActivity = isWorldActivity = stageNewRecord = false;
    baseHp = baseGold = 0;
    boss.Reset();
    ResetFloors();
}

void CalcStage::InitData(int hisStage, int curStage, int curFloor, bool endless, int revive, bool newRecord) {
    const CalcUtil& tuning = CalcUtil::I();
    boss.Reset();
    currentFloorFlag = lastBossFloorFlag = 0;
    currentStage = std::max(curStage, 1);
    currentFloor = std::max(curFloor, 1);
    historyStage = hisStage;
    reviveNum = revive;
    isEndless = endless;
    stageNewRecord = newRecord;
    isActivity = isWorldActivity = false;
    // The base is a lower bound for players with a low best stage: with a base of 50 and a
    // percentage of 0.5, a best stage of 80 gives 50 and one of 200 gives 100.
    reviveStageLimit = std::max(tuning.ReviveStageLimitBase, Math::ToInt(tuning.ReviveStageLimitPercent * hisStage));

    // The skip chance depends on IsInMaxStage, so currentStage and historyStage have to be set
    // before this. The theme follows, because the floors spawned by UpdateStageStats take it over.
    RandomLogic::OnStageChange();
    ChangeTheme(StageLogic::GetStageTheme(currentStage));
    UpdateStageStats(true);
}

CalcFloor* CalcStage::GetFloorInfo(int identity) {
    const auto found = std::ranges::find(floors, identity, &CalcFloor::identity);
    return found == floors.end() ? nullptr : *found;
}

FloorMonster CalcStage::GetFloorMonster(int identity) {
    for (CalcFloor* floor : floors) {
        for (FloorMonsterInfo& monster : floor->monsters) {
            // An empty slot has the identity 0 by default, so the type is tested as well. The
            // result points into the floor's own vector and must not be kept past a scroll, which
            // respawns floors.
            if (monster.identity == identity && monster.monType != MonsterType::None) return {floor, &monster};
        }
    }
    return {};
}

bool CalcStage::CheckStageRecordState() {
    // The flag is used up only when all three conditions hold, so asking on an earlier stage does
    // not spend it.
    if (reviveNum <= 0 || !IsInMaxStage() || !stageNewRecord) return false;
    stageNewRecord = false;
    return true;
}

int CalcStage::ScrollToNextFloor(bool succeed) {
    const auto left = std::ranges::find(floors, currentFloorFlag, &CalcFloor::identity);
    if (left == floors.end()) return currentFloorFlag;

    const int leftIndex = static_cast<int>(left - floors.begin());
    // Position and type are read before anything moves, because the paths below respawn this
    // floor. Raising the flag first also puts it behind the party, so UpdateOthers passes over it.
    const StageFloorType leftType = (*left)->floorType;
    ++currentFloorFlag;
    if (leftType == StageFloorType::Boss) {
        ScrollFloorWithBoss(leftIndex, succeed);
    } else if (leftType == StageFloorType::Skip) {
        ScrollFloorWithJump(leftIndex);
    } else {
        ScrollFloorWithNormal(leftIndex);
    }
    RefreshCurrentFloor();
    return currentFloorFlag;
}

CalcFloor* CalcStage::ChallengeBoss() {
    // In the endless loop hasBoss is false, which SpawnOneFloor needs to build a boss instead of
    // an empty floor. A floor already in the window keeps its identity, so ScrollToNextFloor
    // reaches it by its usual step of one. What lies past the boss stays as it is until
    // ScrollFloorWithBoss respawns it.
    CalcFloor* next = GetFloorInfo(currentFloorFlag + 1);
    if (!next) {
        next = &ScrollOneFloorData();
        SpawnOneFloor(*next, maxFloor, StageLogic::NextFloorIdentity());
    } else if (!next->IsBoss()) {
        SpawnOneFloor(*next, maxFloor, next->identity);
    }
    isEndless = false;
    // Ahead of the party, so that a save made now resumes at the boss.
    currentFloor = maxFloor;
    return next;
}

void CalcStage::ForceSkipStage(int num) {
    boss.Reset();
    // This only makes UpdateOthers pass over the floor being left; SpawnFloorAtNewStage then
    // points the flag at floor 1 of the new stage.
    ++currentFloorFlag;
    JumpToStage(currentStage + num);
    RefreshCurrentFloor();
}

CalcFloor* CalcStage::ForceChangeStageFloor(int floorDelta, StageFloorType floorType) {
    CalcFloor* floor = GetFloorInfo(currentFloorFlag + floorDelta);
    if (!floor || floor->IsBoss()) return nullptr;
    floor->ForceChangeFloor(floorType);
    floor->UpdateFloorStats(baseHp, baseGold, maxFloor);
    // This clears the marks of the whole window and the boss, so a later DispatchDirty does not
    // send the change; the caller has the returned floor instead.
    UnDirty();
    return floor;
}

void CalcStage::EnterActivityTheme(const SpecialThemeStageInfo* themeInfo) {
    if (themeInfo) EnterFixedFloors(*themeInfo, false);
}

void CalcStage::EnterWorldActivityTheme(const SpecialThemeStageInfo* themeInfo) {
    if (themeInfo) EnterFixedFloors(*themeInfo, true);
}

void CalcStage::EnterFixedFloors(const SpecialThemeStageInfo& themeInfo, bool world) {
    boss.Reset();
    ResetFloors();
    isEndless = false;
    // These flags must be set before UpdateStageStats, which otherwise replaces the count of fixed
    // floors in maxFloor. currentStage is left alone, so hit points and gold follow the stage the
    // party came from.
    isActivity = !world;
    isWorldActivity = world;
    lastBossFloorFlag = 0;
    currentFloor = 1;
    maxFloor = static_cast<int>(themeInfo.floors.size());

    ChangeTheme(themeInfo.themeId);
    UpdateStageStats(false);
    for (int index = 0; index < WindowSize; ++index) SpawnOneActivityFloorData(*floors[index], themeInfo, index);
    currentFloorFlag = floors.front()->identity;
}

void CalcStage::ScrollToActivityNextFloor(const SpecialThemeStageInfo* spInfo) {
    if (!spInfo) return;
    ++currentFloorFlag;
    // The empty floors after the last fixed one are numbered 0.
    const int lastNumber = floors.back()->floor;
    // Numbers count from 1 and indices from 0, so the last number is also the index of the next
    // entry: floor 4 is followed by floors[4], the fifth. Past the end, maxFloor as the index
    // yields another empty floor.
    SpawnOneActivityFloorData(ScrollOneFloorData(), *spInfo, lastNumber > 0 ? lastNumber : maxFloor);
    RefreshCurrentFloor();
}

void CalcStage::ActiveBoss() {
    if (boss.IsActive()) return;
    boss.Active();
    boss.DispatchDirty(true);
}

void CalcStage::PauseBoss(double seconds) {
    if (!boss.IsActive()) return;
    boss.Pause(seconds);
    boss.DispatchDirty(true);
}

void CalcStage::UpdateStageStats(bool isFirst) {
    baseHp = StageLogic::GetStageBaseHP(currentStage);
    baseGold = StageLogic::GetStageBaseGold(currentStage);
    baseFloor = StageLogic::GetStageFloorNum(currentStage);
    if (!isActivity && !isWorldActivity) {
        // With 10 base floors and a minimum of 5, a reduction of 4 leaves 6 floors and one of 7
        // leaves 5. An activity keeps its number of fixed floors.
        maxFloor = std::max(Math::ToInt(baseFloor - StatBonusValue(BonusType::FloorReduce)), CalcUtil::I().FloorNumMin);
    }
    if (isFirst) CreateFloorsAtFirstIn();
    UpdateOthers();
}

void CalcStage::UpdateOthers() {
    for (CalcFloor* floor : floors) {
        if (IsAhead(*floor)) floor->UpdateFloorStats(baseHp, baseGold, maxFloor);
    }
    boss.UpdateStats();
}

void CalcStage::RefreshDataByBonusChange(BonusType btype) {
    using enum BonusType;
    switch (btype) {
        case HPMinion:
        case GoldMinion:
        case SkipStageNum:
        case HPBoss:
        case GoldBoss:
        case GoldBoxReward:
        // UpdateOthers reuses baseHp, baseGold and maxFloor. Bonuses that go into those, such as
        // FloorReduce, take effect only through UpdateStageStats.
        case BossTime: UpdateOthers(); break;
        default: break;
    }
}

std::vector<CalcFloor*> CalcStage::GetDirtyFloors() {
    std::vector<CalcFloor*> dirty;
    std::ranges::copy_if(floors, std::back_inserter(dirty), &CalcFloor::isDirty);
    return dirty;
}

bool CalcStage::HasDirtyFloor() const {
    return std::ranges::any_of(floors, [this](const CalcFloor* floor) { return floor->isDirty && IsAhead(*floor); });
}

void CalcStage::UnDirty() {
    boss.UnDirty();
    for (CalcFloor* floor : floors) floor->isDirty = false;
}

void CalcStage::DispatchDirty() {
    boss.DispatchDirty();
    // Dirty floors behind the party do not cause an event by themselves; their marks stay until
    // the next UnDirty.
    if (!HasDirtyFloor()) return;

    std::vector<GameMonsterParam> changed;
    for (const CalcFloor* floor : GetDirtyFloors()) {
        if (!IsAhead(*floor)) continue;
        for (const FloorMonsterInfo& monster : floor->monsters) {
            if (monster.monType != MonsterType::None) changed.push_back(GameParamFormatter::FormatMonster(monster));
        }
    }
    BEventMgr::I().dispatchEvent(GameEvent::UpdateEnemyProperty, std::move(changed));
    UnDirty();
}

void CalcStage::ChangeTheme(int id) {
    if (id == themeId) return;
    themeId = id;
    StageLogic::ChangeMonsterPool(id);
}

// The caller refills the window.
void CalcStage::ChangeToNewStage(int stage) {
    currentStage = stage;
    currentFloor = 1;
    // The activity flags have to be cleared before UpdateStageStats, or maxFloor would keep the
    // count of the activity.
    isEndless = hasBoss = isActivity = isWorldActivity = false;
    RandomLogic::OnStageChange();
    ChangeTheme(StageLogic::GetStageTheme(stage));
    UpdateStageStats(false);
    Calculation::I().Guide.TryForceFinishGuide();
}

void CalcStage::JumpToStage(int stage) {
    ChangeToNewStage(stage);
    SpawnFloorAtNewStage();
}

void CalcStage::RefreshCurrentFloor() {
    const CalcFloor* floor = GetCurrentFloor();
    currentFloor = floor ? floor->floor : 0;
}

void CalcStage::ResetFloors() {
    hasBoss = false;
    for (CalcFloor* floor : floors) floor->ClearData();
}

void CalcStage::CreateFloorsAtFirstIn() {
    ResetFloors();
    if (isEndless && currentFloor < maxFloor) {
        for (CalcFloor* floor : floors) SpawnOneFloor(*floor, maxFloor - 1, StageLogic::NextFloorIdentity());
        currentFloorFlag = floors.front()->identity;
        lastBossFloorFlag = -1;
    } else {
        // The saved floor may lie past the end if the stage has become shorter: floor 12 of a
        // stage that now has 10 resumes at 10, the boss.
        currentFloor = std::min(currentFloor, maxFloor);
        SpawnFloorAtNewStage();
    }
}

// Near the end of a stage the window ends at the boss, and the floors behind the party are empty.
void CalcStage::SpawnFloorAtNewStage() {
    hasBoss = false;
    // With a window of 4, 10 floors and the party on 9, numbering starts at 7: 7 and 8 are empty,
    // 9 is current and 10 is the boss. In a stage shorter than the window it starts below 1, and
    // SpawnOneFloor raises the numbers of those empty floors to 1.
    int number = std::min(currentFloor, maxFloor - WindowSize + 1);
    for (CalcFloor* floor : floors) {
        SpawnOneFloor(*floor, number, StageLogic::NextFloorIdentity(), number < currentFloor);
        if (number++ == currentFloor) currentFloorFlag = floor->identity;
    }
}

void CalcStage::SpawnOneFloor(CalcFloor& floor, int floorId, int identity, bool forceEmpty) {
    // Once the boss is in the window, whatever is spawned after it is empty. An empty floor still
    // takes an identity, which keeps the identities in the window consecutive.
    if (forceEmpty || hasBoss || floorId > maxFloor) {
        floor.SetToEmptyFloor(identity, std::max(floorId, 1));
        return;
    }
    floor.SpawnFloor(identity, themeId, currentStage, floorId, maxFloor);
    floor.UpdateFloorStats(baseHp, baseGold, maxFloor);
    if (floor.IsBoss()) {
        hasBoss = true;
        lastBossFloorFlag = identity;
    }
}

void CalcStage::SpawnOneActivityFloorData(CalcFloor& floor, const SpecialThemeStageInfo& themeInfo, int index) {
    const int identity = StageLogic::NextFloorIdentity();
    if (index >= std::ssize(themeInfo.floors)) {
        floor.SetToEmptyFloor(identity, 0);
        return;
    }
    floor.SpawnFloor(identity, themeId, currentStage, themeInfo.floors[index]);
    floor.UpdateFloorStats(baseHp, baseGold, maxFloor);
}

// Moves the oldest floor to the far end of the window.
CalcFloor& CalcStage::ScrollOneFloorData() {
    std::ranges::rotate(floors, floors.begin() + 1);
    return *floors.back();
}

void CalcStage::ScrollFloorWithNormal(int leftIndex) {
    // If the last floor belongs to the stage just finished, numbering restarts at 1. Recycling
    // includes the floor that was left, so the new current floor becomes the front: leaving index
    // 1 with 6 as the last number appends 7 and 8.
    int number = floors.back()->stage == currentStage ? floors.back()->floor : 0;
    for (int recycled = 0; recycled <= leftIndex; ++recycled) {
        SpawnOneFloor(ScrollOneFloorData(), isEndless ? maxFloor - 1 : ++number, StageLogic::NextFloorIdentity());
    }
}

void CalcStage::ScrollFloorWithJump(int leftIndex) {
    // A skip never passes the best stage: with 5 stages to skip, stage 98 and a best of 100, it
    // moves 2.
    const int stages = std::min(StageLogic::GetSkipStageNum(), historyStage - currentStage);
    // The door of an activity that has ended meanwhile may stand on ground where there is nothing to skip.
    if (stages <= 0) return ScrollFloorWithNormal(leftIndex);
    JumpToStage(currentStage + stages);
}

void CalcStage::ScrollFloorWithBoss(int leftIndex, bool succeed) {
    boss.Reset();
    if (succeed) {
        ChangeToNewStage(currentStage + 1);
    } else {
        isEndless = true;
        hasBoss = false;
    }
    // The scene already knows the floors past the boss by their identities.
    for (int index = leftIndex + 1; index < WindowSize; ++index) {
        // After a win with the boss at index 1 of a window of 4, indices 2 and 3 become floors 1
        // and 2 of the new stage, and the recycling below appends 3 and 4. After a loss they all
        // repeat the floor before the boss.
        SpawnOneFloor(*floors[index], isEndless ? maxFloor - 1 : index - leftIndex, floors[index]->identity);
    }
    ScrollFloorWithNormal(leftIndex);
}
