#pragma once

#include "engine/base/NamedEnum.h"

enum class StageFloorType { None = -1, Empty, Normal, Boss, Chest, Skip };

// Daily tasks name the kind of monster to kill by these names.
NAMED_ENUM(MonsterType, None, Normal, Elite, Boss, ActivityMonster, ActivityBoss, WorldBoss, Chest, Skip, MpMonster,
           ActivityDoor);

// Bosses have their rows in the boss table, every other kind in the monster table.
constexpr bool IsBossType(MonsterType type) {
    return type == MonsterType::Boss || type == MonsterType::ActivityBoss || type == MonsterType::WorldBoss;
}

enum class BossTimerState { None, Active, Pause };
