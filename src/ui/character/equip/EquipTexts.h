#pragma once

#include <string>

#include "core/BigNumber.h"

class CalcEquipProp;
struct TableEquipment;
struct TableEquipProp;

// How the equipment screens word a piece.
namespace EquipTexts {

std::string Property(const TableEquipProp& row, BigNumber value);
std::string Property(const CalcEquipProp& prop);
// The main property that a piece of that kind would have.
std::string MainProperty(const TableEquipment& kind, int level);
std::string Level(int level);

}  // namespace EquipTexts
