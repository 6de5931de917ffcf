#include "main/Registry.h"

#include "app/AppScreens.h"
#include "app/ui/FGUIConfig.h"
#include "main/LoadingUI.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/GearScreens.h"
#include "ui/main/MainScreens.h"
#include "ui/main/results/ResultScreens.h"

void RegisterScreens() {
    FGUIConfig::AddWindow<LoadingUI>(UIId::Loading, "02_loading", "LoadingUI", UIType::Base);

    // One call for each feature, in any order.
    RegisterAppScreens();
    RegisterGearScreens();
    RegisterMainScreens();
    RegisterResultScreens();
    RegisterRoleScreens();
    RegisterReviveScreens();
    RegisterHeroInfoScreens();
    RegisterFavorScreens();
    RegisterArtifactScreens();
    RegisterSmelterScreens();
}
