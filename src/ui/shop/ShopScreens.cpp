/*
 * Ties the classes of the shop, settings, sign-in, advertisement, task, comic, compensation and
 * village screens to the components of their UI packages. Windows are added with a UIId, by which
 * ShowUI opens them; components have none, as they turn up inside other screens. The strings name
 * the package and the component in it, so they must follow the UI project and not the C++ class.
 */
#include "ui/shop/ShopScreens.h"

#include "app/ui/FGUIConfig.h"
#include "ui/shop/advert/InternalAdUI.h"
#include "ui/shop/city/CityScreens.h"
#include "ui/shop/cloud/AccountPops.h"
#include "ui/shop/cloud/CloudPop.h"
#include "ui/shop/comic/CarToonUI.h"
#include "ui/shop/compensation/CompensatePop.h"
#include "ui/shop/rewards/RewardTile.h"
#include "ui/shop/settings/FeedbackPops.h"
#include "ui/shop/settings/SettingUI.h"
#include "ui/shop/signin/SignInPop.h"
#include "ui/shop/store/DiamondBoxes.h"
#include "ui/shop/store/DiamondShop.h"
#include "ui/shop/store/EggOffers.h"
#include "ui/shop/store/GiftPacks.h"
#include "ui/shop/store/ShopNode.h"
#include "ui/shop/tasks/DailyTaskPop.h"

void RegisterShopScreens() {
    FGUIConfig::AddWindow<GiftPackPop>(UIId::GiftPackPop, "06_shop", "GiftPackPop");
    FGUIConfig::AddWindow<ConfirmPurchasePop>(UIId::ConfirmPurchasePop, "06_shop", "ConfirmPurchasePop");
    FGUIConfig::AddWindow<DiamondBoxDetailPop>(UIId::DiamondBoxDetailPop, "06_shop", "DiamondBoxDetailPop");
    // Parts have to be registered like windows: code that asks for a child by its class, as in
    // Child<RewardTile>, depends on the child having been built as that class.
    FGUIConfig::AddComp<RewardTile>("06_shop", "RewardTile");
    FGUIConfig::AddComp<ShopNode>("06_shop", "ShopNode");
    FGUIConfig::AddComp<ShopCell>("06_shop", "ShopCell");
    FGUIConfig::AddComp<ShopGiftPackFrame>("06_shop", "ShopGiftPackFrame");
    FGUIConfig::AddComp<GiftPackRewardList>("06_shop", "GiftPackRewardList");
    FGUIConfig::AddComp<GiftPackLabel>("06_shop", "GiftPackLabel");
    FGUIConfig::AddComp<GiftPackPopRewardCell>("06_shop", "GiftPackPopRewardCell");
    FGUIConfig::AddComp<ShopDiamondNode>("06_shop", "ShopDiamondNode");
    FGUIConfig::AddComp<DiamondShopCell>("06_shop", "DiamondShopCell");
    FGUIConfig::AddComp<ShopBoxNode>("06_shop", "ShopBoxNode");
    FGUIConfig::AddComp<DiamondBoxCell>("06_shop", "DiamondBoxCell");
    FGUIConfig::AddComp<ShopDetailInfoCell>("06_shop", "ShopDetailInfoCell");
    FGUIConfig::AddComp<ShopPetNode>("06_shop", "ShopPetNode");
    FGUIConfig::AddComp<ShopPetCell>("06_shop", "ShopPetCell");
    FGUIConfig::AddComp<ShopPetAdCell>("06_shop", "ShopPetAdCell");

    // The account and cloud windows share the settings package, so they are registered with it.
    FGUIConfig::AddWindow<SettingUI>(UIId::SettingUI, "07_setting", "SettingUI");
    FGUIConfig::AddWindow<ScorePop>(UIId::ScorePop, "07_setting", "ScorePop");
    FGUIConfig::AddWindow<RewardCodePop>(UIId::RewardCodePop, "07_setting", "RewardCodePop");
    FGUIConfig::AddWindow<BugPop>(UIId::BugPop, "07_setting", "BugPop");
    FGUIConfig::AddWindow<LoginGPPop>(UIId::LoginGPPop, "07_setting", "LoginGPPop");
    FGUIConfig::AddWindow<LogOutPop>(UIId::LogOutPop, "07_setting", "LogOutPop");
    FGUIConfig::AddWindow<CloudPop>(UIId::CloudPop, "07_setting", "CloudPop");
    FGUIConfig::AddWindow<LeaderboardPop>(UIId::LeaderboardPop, "07_setting", "LeaderboardPop");
    FGUIConfig::AddWindow<AchievementsPop>(UIId::AchievementsPop, "07_setting", "AchievementsPop");
    FGUIConfig::AddComp<SettingRow>("07_setting", "SettingRow");
    FGUIConfig::AddComp<GameDataNode>("07_setting", "GameDataNode");

    FGUIConfig::AddWindow<SignInPop>(UIId::SignInPop, "08_signin", "SignInPop");
    // The component is called "Day" in its package, unlike its class; renaming the class must
    // leave this string alone.
    FGUIConfig::AddComp<SignInCell>("08_signin", "Day");

    FGUIConfig::AddWindow<InternalAdUI>(UIId::InternalAdUI, "10_ad", "InternalAdUI");

    FGUIConfig::AddWindow<DailyTaskPop>(UIId::DailyTaskPop, "11_dailytask", "DailyTaskPop");
    FGUIConfig::AddComp<DailyTaskCell>("11_dailytask", "DailyTaskCell");
    // The main tasks have no window here; their node and cell come from the package of the daily
    // tasks.
    FGUIConfig::AddComp<MainTaskNode>("11_dailytask", "MainTaskNode");
    FGUIConfig::AddComp<MainTaskCell>("11_dailytask", "MainTaskCell");

    FGUIConfig::AddWindow<CarToonUI>(UIId::CarToonUI, "14_cartoon", "CarToonUI");
    // Here too the names differ: the class is CarToonPageDetail, the component "Page".
    FGUIConfig::AddComp<CarToonPageDetail>("14_cartoon", "Page");

    // The one screen in this list that is added as a notice.
    FGUIConfig::AddNotice<CompensatePop>(UIId::CompensatePop, "16_compensate", "CompensatePop");

    // The one window here that is given a UIType, Base; the others keep the default of AddWindow.
    FGUIConfig::AddWindow<MainCityUI>(UIId::MainCityUI, "18_mainCity", "MainCityUI", UIType::Base);
    FGUIConfig::AddWindow<CityUpgradePop>(UIId::CityUpgradePop, "18_mainCity", "CityUpgradePop");
    FGUIConfig::AddWindow<SpeedUpOrAddQueuePop>(UIId::SpeedUpOrAddQueuePop, "18_mainCity", "SpeedUpOrAddQueuePop");
    // MainCityUI asks for its "top" child as this class.
    FGUIConfig::AddComp<MainCityUITop>("18_mainCity", "MainCityUITop");
    // MainCityUITop finds its labels by this class and numbers them, so without this line they
    // would not be found.
    FGUIConfig::AddComp<LabelCityInfo>("18_mainCity", "LabelCityInfo");
    FGUIConfig::AddComp<CityOutPutCell>("18_mainCity", "CityOutPutCell");
}
