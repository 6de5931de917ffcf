/*
 * Fills the window registry before any window is shown, partly here and partly through one
 * registration function for each feature. MainLoop::StartInterface calls it once during start-up.
 */
#include "main/Registry.h"

#include "app/AppScreens.h"
#include "app/ui/FGUIConfig.h"
#include "main/LoadingUI.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/GearScreens.h"
#include "ui/character/profile/ProfileScreens.h"
#include "ui/guild/GuildScreens.h"
#include "ui/main/MainScreens.h"
#include "ui/main/results/ResultScreens.h"
#include "ui/shop/ShopScreens.h"
#include "ui/shop/luckybag/LuckyBagScreens.h"
#include "ui/shop/wanted/WantedScreens.h"
#include "ui/shop/worldboss/WorldBossScreens.h"

void RegisterScreens() {
    // The loading window is registered directly, not by a feature. MainLoop::Start shows it soon
    // afterwards by this id, so the entry must exist by then.
    FGUIConfig::AddWindow<LoadingUI>(UIId::Loading, "02_loading", "LoadingUI", UIType::Base);

    // One call for each feature, in any order.
    RegisterAppScreens();
    RegisterProfileScreens();
    RegisterGuildScreens();
    RegisterWorldBossScreens();
    RegisterLuckyBagScreens();
    RegisterWantedScreens();
    RegisterGearScreens();
    RegisterMainScreens();
    RegisterResultScreens();
    RegisterShopScreens();
    RegisterRoleScreens();
    RegisterReviveScreens();
    RegisterHeroInfoScreens();
    RegisterFavorScreens();
    RegisterArtifactScreens();
    RegisterSmelterScreens();
}
