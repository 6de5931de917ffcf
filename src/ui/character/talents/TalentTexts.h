#pragma once

#include <string>

class CalcTalent;

// What a talent does, in words.
namespace TalentTexts {

std::string GetDesc(const CalcTalent& talent, int lv);
// What reaching that level changes, a line for each thing.
std::string GetNextDesc(const CalcTalent& talent, int lv);

}  // namespace TalentTexts
