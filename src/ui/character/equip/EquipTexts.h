#pragma once

#include <string>

#include "core/BigNumber.h"

class CalcEquipProp;
struct TableEquipProp;

// How the equipment screens word a piece.
namespace EquipTexts {

std::string Property(const TableEquipProp& row, BigNumber value);
std::string Property(const CalcEquipProp& prop);
std::string Level(int level);

}  // namespace EquipTexts
