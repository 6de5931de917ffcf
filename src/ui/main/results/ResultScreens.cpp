/*
 * Ties the UIId of each result window to its class and to its component in the 05_pop package. The
 * gates of the scene change are added as a window, the others as notices.
 */
#include "ui/main/results/ResultScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/main/results/RebornPops.h"
#include "ui/main/results/ResultPops.h"

void RegisterResultScreens() {
    FGUIConfig::AddNotice<RebornEffectUI>(UIId::RebornEffectUI, "05_pop", "RebornEffectUI");
    FGUIConfig::AddNotice<RebornPop>(UIId::RebornPop, "05_pop", "RebornPop");
    FGUIConfig::AddNotice<ClearancePop>(UIId::ClearancePop, "05_pop", "ClearancePop");
    FGUIConfig::AddNotice<ChallengeResultPop>(UIId::ChallengeResultPop, "05_pop", "ChallengeResultPop");
    FGUIConfig::AddWindow<ChangeSceneUI>(UIId::ChangeSceneUI, "05_pop", "ChangeSceneUI");
}
