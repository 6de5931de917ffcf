#include "app/ui/Prices.h"

#include <fmt/format.h>

#include "app/ui/UIManager.h"
#include "core/BLocalization.h"
#include "model/Calculation.h"

std::string Prices::Money(float price) { return fmt::format("${}", price); }

bool Prices::CheckDiamonds(int price) {
    const bool enough = Calculation::I().CurrentCacheDiamond() >= BigNumber(price);
    if (!enough) ShowTooFewDiamonds();
    return enough;
}

void Prices::ShowTooFewDiamonds() { UIManager::I().ShowTip(BLocalization::Local("13_equip_RefineEquipPop_tip2")); }
