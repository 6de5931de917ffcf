#pragma once

#include <vector>

#include "contracts/StageTypes.h"
#include "core/BigNumber.h"

struct SpecialThemeFloorInfo;

// One monster slot of a floor; its type is None while it is empty.
struct FloorMonsterInfo {
    int monsterIndex = 0;
    int identity = 0;
    int monsterId = 0;
    MonsterType monType = MonsterType::None;
    BigNumber hp{};
    BigNumber gold{};       // Not rounded until it is paid.
    double extraRatio = 0;  // Factor on an activity boss's hit points.
    bool killed = false;    // It has paid its rewards.
};

// One floor: what stands on it, and how tough and how rich each monster is.
class CalcFloor {
public:
    bool IsBoss() const { return floorType == StageFloorType::Boss; }
    static bool IsNoGoldMonster(MonsterType monType) {
        return monType == MonsterType::None || monType == MonsterType::ActivityDoor;
    }

    void ClearData();
    void SetToEmptyFloor(int id, int belongFloor);
    // A floor of a normal stage: the boss, a floor the tutorial has set up, or a random one.
    void SpawnFloor(int id, int belongTheme, int belongStage, int belongFloor, int maxFloor);
    // A fixed floor of an activity.
    void SpawnFloor(int id, int belongTheme, int belongStage, const SpecialThemeFloorInfo& info);
    // For developers: turns the floor into a skip floor or a chest floor.
    void ForceChangeFloor(StageFloorType type);

    void UpdateFloorStats(const BigNumber& baseHp, const BigNumber& baseGold, int maxFloor);

    bool isDirty = false;  // Newly spawned, or hit points have changed.
    StageFloorType floorType = StageFloorType::None;
    int identity = 0;
    int theme = 0;
    int stage = 0;
    int floor = 0;
    std::vector<FloorMonsterInfo> monsters;

private:
    void Begin(int id, int belongTheme, int belongStage, int belongFloor);
    void ResetMonster();
    void SpawnNewMonster(int index, MonsterType monType, int monId, double spRatio = 1);
    void SpawnNormalFloor();
    void SpawnSkipFloor(MonsterType monType);
    void SpawnChestFloor(int chests);

    void UpdateMonsterStats(const BigNumber& baseHp, const BigNumber& baseGold, int maxFloor);
    void UpdateBossStats(const BigNumber& baseHp, const BigNumber& baseGold);
    void UpdateChestStats(const BigNumber& baseHp, const BigNumber& baseGold);
    void UpdateSkipBoxStats(const BigNumber& baseHp, const BigNumber& baseGold);
    void ChangeMonsterHp(FloorMonsterInfo& monster, const BigNumber& value);
    static void ChangeMonsterGold(FloorMonsterInfo& monster, const BigNumber& value);
};
