#pragma once

#include "engine/base/NamedEnum.h"
#include "tables/TableEnums.h"

enum class StageFloorType { None = -1, Empty, Normal, Boss, Chest, Skip };

// Bosses have their rows in the boss table, every other kind in the monster table.
constexpr bool IsBossType(MonsterType type) {
    return type == MonsterType::Boss || type == MonsterType::ActivityBoss || type == MonsterType::WorldBoss;
}

enum class BossTimerState { None, Active, Pause };
