#include "ui/shop/ShopScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/shop/advert/InternalAdUI.h"
#include "ui/shop/comic/CarToonUI.h"

void RegisterShopScreens() {
    FGUIConfig::AddWindow<CarToonUI>(UIId::CarToonUI, "14_cartoon", "CarToonUI");
    FGUIConfig::AddComp<CarToonPageDetail>("14_cartoon", "Page");
    FGUIConfig::AddWindow<InternalAdUI>(UIId::InternalAdUI, "10_ad", "InternalAdUI");
}
