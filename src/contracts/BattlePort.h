#pragma once

#include "contracts/Port.h"

// What the floors below it ask of the battle scene.
class BattlePort : public Port<BattlePort> {
public:
};
