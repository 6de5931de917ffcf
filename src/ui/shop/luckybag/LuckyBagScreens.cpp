/*
 * Ties the lucky-bag window and its three component classes to their names in one interface
 * package; each name here must match the package's own.
 */
#include "ui/shop/luckybag/LuckyBagScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/shop/luckybag/LuckyBagActivityPop.h"
#include "ui/shop/luckybag/LuckyBagTrack.h"

void RegisterLuckyBagScreens() {
    const std::string package = "12_activity";
    FGUIConfig::AddWindow<LuckyBagActivityPop>(UIId::LuckyBagActivityPop, package, "LuckyBagActivityPop");
    FGUIConfig::AddComp<LuckyBagNode1>(package, "LuckyBagNode1");
    FGUIConfig::AddComp<LuckyBagNode2>(package, "LuckyBagNode2");
    FGUIConfig::AddComp<LuckyBagRewardItem>(package, "LuckyBagRewardItem");
}
