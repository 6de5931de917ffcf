/*
 * Writes prices as text and weighs diamond prices against the current balance: a balance equal to
 * the price is enough, and a failed CheckDiamonds raises a tip before it returns false.
 */
#include "app/ui/Prices.h"

#include <fmt/format.h>

#include "app/ui/UIManager.h"
#include "core/BLocalization.h"
#include "model/Calculation.h"

std::string Prices::Money(float price) { return fmt::format("${}", price); }

bool Prices::Affords(int price) { return Calculation::I().CurrentCacheDiamond() >= BigNumber(price); }

bool Prices::CheckDiamonds(int price) {
    const bool enough = Affords(price);
    if (!enough) ShowTooFewDiamonds();
    return enough;
}

void Prices::ShowTooFewDiamonds() { UIManager::I().ShowTip(BLocalization::Local("13_equip_RefineEquipPop_tip2")); }
