#pragma once

#include "tables/BonusType.h"

struct TableHero;

// Questions about rows that the rows do not answer themselves.
class TableLogic {
public:
    static bool IsPlayer(const TableHero& hero);
    static bool IsHero(const TableHero& hero) { return !IsPlayer(hero); }
    // True where the sources of a bonus are factors to multiply rather than amounts to add.
    static bool IsMultiBonus(BonusType type);
};
