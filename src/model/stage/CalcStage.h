#pragma once

#include <array>
#include <vector>

#include "model/stage/CalcBoss.h"
#include "model/stage/CalcFloor.h"
#include "model/stage/StageLogic.h"
#include "tables/BonusType.h"

struct SpecialThemeStageInfo;

// A monster with the floor it stands on; both null when it is on none.
struct FloorMonster {
    CalcFloor* belongFloor = nullptr;
    FloorMonsterInfo* monster = nullptr;
};

// Where the party stands, and a window of floors around it that are recycled as it goes. The identities of the floors
// in the window count up by one. It never saves itself: the actions copy its position into the save.
class CalcStage {
public:
    CalcStage();
    CalcStage(const CalcStage&) = delete;
    CalcStage& operator=(const CalcStage&) = delete;

    void Reset();
    void OnRevive() { Reset(); }
    // Enters a normal stage from saved values.
    void InitData(int hisStage, int curStage, int curFloor, bool endless, int revive, bool newRecord);

    bool IsInMaxStage() const { return currentStage >= historyStage; }
    bool BossIsActive() const { return boss.IsActive(); }
    bool BossIsPausing() const { return boss.bossState == BossTimerState::Pause; }
    int FloorCountFromLastBoss() const { return currentFloorFlag - lastBossFloorFlag; }
    CalcFloor* GetCurrentFloor() { return GetFloorInfo(currentFloorFlag); }
    CalcFloor* GetFloorInfo(int identity);
    FloorMonster GetFloorMonster(int identity);
    // True once after a revive that set a record, when the party stands on that stage again.
    bool CheckStageRecordState();

    // Leaves the current floor and returns the identity of the next. A lost boss starts the endless loop.
    int ScrollToNextFloor(bool succeed);
    // Leaves the endless loop: the next floor becomes the boss floor, and is returned.
    CalcFloor* ChallengeBoss();
    // Unlike a skip floor, this may pass the best stage.
    void ForceSkipStage(int num);
    // For developers. Null for a missing floor and for the boss floor.
    CalcFloor* ForceChangeStageFloor(int floorDelta, StageFloorType floorType);

    // The fixed floors of an activity, left again through InitData.
    void EnterActivityTheme(const SpecialThemeStageInfo* themeInfo);
    void EnterWorldActivityTheme(const SpecialThemeStageInfo* themeInfo);
    void ScrollToActivityNextFloor(const SpecialThemeStageInfo* spInfo);

    void ActiveBoss();
    void PauseBoss(double seconds);
    void UpdateBossPerFrame() { boss.Update(); }

    // The base values and the number of floors; with `isFirst` also a fresh window.
    void UpdateStageStats(bool isFirst);
    void UpdateOthers();
    void RefreshDataByBonusChange(BonusType btype);

    bool HasDirtyFloor() const;
    std::vector<CalcFloor*> GetDirtyFloors();
    void UnDirty();
    void DispatchDirty();

    int themeId = 0;
    bool isEndless = false;  // The boss was lost, and the floor before it repeats.
    bool hasBoss = false;    // The boss floor is in the window.
    bool isActivity = false;
    bool isWorldActivity = false;
    int currentStage = 0;
    int currentFloor = 0;
    int currentFloorFlag = 0;  // Identity of the floor the party stands on.
    int lastBossFloorFlag = 0;
    int historyStage = 0;  // The best stage of earlier runs.
    int reviveNum = 0;
    int reviveStageLimit = 0;
    bool stageNewRecord = false;
    BigNumber baseHp;
    BigNumber baseGold;
    int baseFloor = 0;
    int maxFloor = 0;  // Number of the boss floor.
    CalcBoss boss;
    std::vector<CalcFloor*> floors;

private:
    void ChangeTheme(int id);
    void ChangeToNewStage(int stage);
    void JumpToStage(int stage);
    void EnterFixedFloors(const SpecialThemeStageInfo& themeInfo, bool world);
    void RefreshCurrentFloor();

    void ResetFloors();
    void CreateFloorsAtFirstIn();
    void SpawnFloorAtNewStage();
    void SpawnOneFloor(CalcFloor& floor, int floorId, int identity, bool forceEmpty = false);
    void SpawnOneActivityFloorData(CalcFloor& floor, const SpecialThemeStageInfo& themeInfo, int index);
    CalcFloor& ScrollOneFloorData();
    void ScrollFloorWithNormal(int leftIndex);
    void ScrollFloorWithJump(int leftIndex);
    void ScrollFloorWithBoss(int leftIndex, bool succeed);

    bool IsAhead(const CalcFloor& floor) const { return floor.identity >= currentFloorFlag; }

    std::array<CalcFloor, StageLogic::FloorCacheNum> floorStore;
};
