#include "ui/main/results/ResultScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/main/results/RebornPops.h"
#include "ui/main/results/ResultPops.h"

void RegisterResultScreens() {
    FGUIConfig::AddWindow<RebornEffectUI>(UIId::RebornEffectUI, "05_pop", "RebornEffectUI");
    FGUIConfig::AddWindow<RebornPop>(UIId::RebornPop, "05_pop", "RebornPop");
    FGUIConfig::AddWindow<ClearancePop>(UIId::ClearancePop, "05_pop", "ClearancePop");
    FGUIConfig::AddWindow<ChallengeResultPop>(UIId::ChallengeResultPop, "05_pop", "ChallengeResultPop");
    FGUIConfig::AddWindow<ChangeSceneUI>(UIId::ChangeSceneUI, "05_pop", "ChangeSceneUI");
}
