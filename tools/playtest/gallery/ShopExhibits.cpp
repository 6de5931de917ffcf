/*
 * Stages the shop, settings, cloud, sign-in, task and city windows for the gallery. Opening,
 * InShop, InMarket and SignedIn don't act at once: they return a function that the table at the
 * end registers and that runs later, when a session is handed to it. InMarket builds on InShop,
 * which puts the clicks that lead to the shop before the caller's script. A window that needs a
 * history, such as days of sign-ins or a cloud save, gets it through the game's own actions before
 * it is opened.
 */
#include "actions/ActionUtil.h"
#include "app/ui/FGUIConfig.h"
#include "app/ui/UIManager.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"
#include "online/services/GPGameCenter.h"
#include "playerdata/CloudDataSaver.h"
#include "tools/playtest/gallery/Exhibit.h"
#include "ui/shop/store/EggOffers.h"

namespace playtest {

namespace {

// Opens a window, then plays the script.
auto Opening(UIId id, std::any param = {}, std::string script = {}) {
    // Captures by value, since the function runs long after the arguments are gone. The parameter
    // keeps the exact type it was given, so 2001 travels as an int and false as a bool. An empty
    // script is played too.
    return [=](Session& session) {
        UIManager::I().ShowUI(id, param);
        PlayScript(session, script);
    };
}

// The given script follows on a new line, after the wait: for the diamonds that makes a click, a
// wait of 0.6 and then the drag.
auto InShop(const std::string& script = {}) { return Playing("click MainUI/tabs/shop\nwait 0.6\n" + script); }

auto InMarket(const std::string& script = {}) { return InShop("click MainUI/bottom/shop/tab_diamond\n" + script); }

auto SignedIn(UIId id) {
    return [id](Session& session) {
        GPGameCenter& services = GPGameCenter::I();
        // Signing in and the pause come before anything is posted, and the save is made before the
        // cloud data is asked for.
        services.Login(false);
        session.Wait(0.5);
        services.PostScore("stage", Calculation::I().HistoryStage());
        for (const char* earned : {"halls_1004", "revives_1", "artifacts_1"}) services.PostAchievement(earned, 100);
        CloudDataSaver::I().DoSave();
        // CloudPop is the one window not opened by ShowUI here; the request for the cloud data
        // takes that place.
        if (id == UIId::CloudPop)
            services.RequestCloadData();
        else
            UIManager::I().ShowUI(id);
        session.Wait(0.5);
    };
}

// Each pass signs in and then moves a day on, so the window opens on a day not yet signed in: with
// 2 days, two sign-ins are done and the third is due.
void SignInForDays(Session& session, int days) {
    for (int day = 0; day < days; ++day) {
        ActionUtil::SignIn();
        session.Away(24 * 3600);
        PlayScript(session, "restart\nready");
        // Clears the pop windows after each restart, so they don't pile up around the one opened
        // at the end.
        UIManager::I().HideAllUIByType(UIType::Pop);
    }
    UIManager::I().ShowUI(UIId::SignInPop);
}

// No screen hosts these, so they are laid over the main window.
void ShowEggOffers(Session&) {
    // The shade is added before the two offers, and all three share the sorting order of the pop
    // windows.
    gui::Widget* shade = gui::Root::I().AddChild(gui::Create("01_common", "ShadeMenu"));
    shade->SetAlpha(0.85f);
    auto* node = gui::Root::I().AddChild(FGUIConfig::Create<ShopPetNode>());
    auto* card = gui::Root::I().AddChild(FGUIConfig::Create<ShopPetAdCell>());
    node->SetPosition(72, 300);
    card->SetPosition(72, 830);
    for (gui::Widget* part : std::initializer_list<gui::Widget*>{shade, node, card})
        part->SetSortingOrder(UIManager::UISortOrderPop);
    // Called by hand, because these two are not opened through ShowUI.
    node->OnShow();
    card->OnShow();
}

// The number after a stage is how long it settles. The three comics open the same window and
// differ only in that time: 11, 23.5 and 34 seconds; so do the two adverts.
const Register<Exhibit> exhibits[] = {
    Register<Exhibit>({"comic-1", Opening(UIId::CarToonUI, false), 11}),
    Register<Exhibit>({"comic-2", Opening(UIId::CarToonUI, false), 23.5}),
    Register<Exhibit>({"comic-3", Opening(UIId::CarToonUI, false), 34}),
    Register<Exhibit>({"advert-film", Opening(UIId::InternalAdUI), 13.5}),
    Register<Exhibit>({"advert-card", Opening(UIId::InternalAdUI), 16}),

    Register<Exhibit>({"shop-packs", InShop()}),
    Register<Exhibit>({"shop-diamonds", InShop("drag 375 1150 375 300"), 3}),
    Register<Exhibit>({"shop-pack", Opening(UIId::GiftPackPop, 2001)}),
    Register<Exhibit>({"shop-market", InMarket()}),
    Register<Exhibit>({"shop-offer", InMarket("click MainUI/bottom/shop/offers/cell2")}),
    Register<Exhibit>({"shop-box", InMarket("click MainUI/bottom/shop/boxes/n3")}),
    Register<Exhibit>({"shop-box-video", InMarket("click MainUI/bottom/shop/boxes/n1")}),
    Register<Exhibit>({"shop-eggs", ShowEggOffers}),

    Register<Exhibit>({"settings", Playing("click MainUI/btn_set")}),
    Register<Exhibit>({"settings-rating", Opening(UIId::ScorePop, ScorePopParam{.isGuide = true})}),
    Register<Exhibit>({"settings-code", Opening(UIId::RewardCodePop)}),
    Register<Exhibit>({"settings-report", Opening(UIId::BugPop)}),
    Register<Exhibit>({"cloud-connect", Opening(UIId::LoginGPPop)}),
    Register<Exhibit>({"cloud-disconnect", SignedIn(UIId::LogOutPop)}),
    Register<Exhibit>({"cloud-choice", SignedIn(UIId::CloudPop)}),
    Register<Exhibit>({"cloud-leaderboard", SignedIn(UIId::LeaderboardPop)}),
    Register<Exhibit>({"cloud-achievements", SignedIn(UIId::AchievementsPop)}),

    Register<Exhibit>({"signin-week", [](Session& session) { SignInForDays(session, 2); }}),
    Register<Exhibit>({"signin-month", [](Session& session) { SignInForDays(session, 8); }}),
    Register<Exhibit>({"signin-month-held",
                       [](Session& session) {
                           SignInForDays(session, 8);
                           PlayScript(session, "wait 0.6");
                           // The place is worked out after the wait, from the cell's bounds at
                           // that moment. The window must be open by then, as the located widget
                           // is used at once.
                           session.Press(gui::Locate(gui::Root::I(), "SignInPop/list_thirty/9")->RootBounds().Center());
                       }}),
    Register<Exhibit>({"tasks-main", Opening(UIId::DailyTaskPop, {},
                                             "wait 1\nclick DailyTaskPop/mainTask/list/1\nwait 1.5\ntap 375 1200")}),
    Register<Exhibit>({"tasks-daily", Opening(UIId::DailyTaskPop, {}, "wait 1\nclick DailyTaskPop/tab_daily")}),
    Register<Exhibit>({"compensation", Opening(UIId::CompensatePop), 6}),

    Register<Exhibit>({"city", Opening(UIId::MainCityUI)}),
    Register<Exhibit>({"city-upgrade", Opening(UIId::CityUpgradePop)}),
    Register<Exhibit>({"city-builders", Opening(UIId::SpeedUpOrAddQueuePop)}),
};

}  // namespace

}  // namespace playtest
