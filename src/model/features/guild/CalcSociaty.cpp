/*
 * Turns the guild's level into bonuses: Init builds the list from the table, and UpdateTech
 * re-evaluates every entry against the level.
 */
#include "model/features/guild/CalcSociaty.h"

#include <utility>

#include "core/Utils.h"
#include "model/Calculation.h"
#include "tables/Tables.h"

CalcTech::CalcTech(const TableSociatyLevel& row)
    : Id(row.Level), cfgLevel(row.Level), cfgValue(row.Magnitude), bonusType(Utils::GetEnum<BonusType>(row.Type)) {}

void CalcTech::SetData(int techLv) {
    Unlocked = techLv >= cfgLevel;
    bonusValue = Unlocked ? cfgValue : 0;
}

void CalcTech::Reset() {
    Unlocked = false;
    bonusValue = 0;
}

void CalcSociaty::Init() {
    // A repeated call keeps the existing objects, so pointers to them stay valid.
    if (!Teches.empty()) return;
    for (const auto& row : DataCache::GetTable<TableSociatyLevel>()) Teches.Add(row);
}

void CalcSociaty::Reset() {
    for (auto* tech : Teches) tech->Reset();
}

void CalcSociaty::UpdateTech(int techLv) {
    for (auto* tech : Teches) tech->SetData(techLv);
    // The new level is stored before the comparison, and an unchanged one skips the costly
    // refresh.
    if (std::exchange(preTechLv, techLv) != techLv) Calculation::I().RefreshAllData(false);
}
