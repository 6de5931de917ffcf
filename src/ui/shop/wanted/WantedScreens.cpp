/*
 * Ties the wanted board's windows and their parts to the items of one UI package. Windows are
 * entered under the id that ShowUI opens them by, parts under their item name alone.
 */
#include "ui/shop/wanted/WantedScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/shop/wanted/DispatchHeroPop.h"
#include "ui/shop/wanted/RewardProbabilityPop.h"
#include "ui/shop/wanted/RewardTaskPop.h"
#include "ui/shop/wanted/RewardTopSpineNode.h"

void RegisterWantedScreens() {
    const std::string package = "15_rewardtask";
    FGUIConfig::AddWindow<RewardTaskPop>(UIId::RewardTaskPop, package, "RewardTaskPop");
    FGUIConfig::AddWindow<DispatchHeroPop>(UIId::DispatchHeroPop, package, "DispatchHeroPop");
    FGUIConfig::AddWindow<RewardProbabilityPop>(UIId::RewardProbabilityPop, package, "RewardProbabilityPop");
    // The screens fetch these parts by class, as a row does with its RewardTaskStateCell, so each
    // needs its entry here.
    FGUIConfig::AddComp<RewardTaskInfoCell>(package, "RewardTaskInfoCell");
    FGUIConfig::AddComp<RewardTaskStateCell>(package, "RewardTaskStateCell");
    FGUIConfig::AddComp<RewardTopSpineNode>(package, "RewardTopSpineNode");
    FGUIConfig::AddComp<RewardProbabilityCell>(package, "RewardProbabilityCell");
    FGUIConfig::AddComp<BtnDispatchHero1>(package, "BtnDispatchHero1");
    FGUIConfig::AddComp<BtnDispatchHero2>(package, "BtnDispatchHero2");
}
