#include "AppTest.h"
#include "app/widgets/SpineView.h"
#include "core/BLocalization.h"
#include "playerdata/comps/CompMessage.h"
#include "tables/Tables.h"

namespace {

// With the game's own tables.
class PopUps : public AppTest {
protected:
    PopUps() {
        DataCache::LoadAll();
        Login();
    }

    static constexpr engine::Vec2 anywhere{375, 200};
};

TEST_F(PopUps, AWindowWithNothingToShowCloses) {
    const std::pair<UIId, std::any> cases[] = {
        {UIId::ArtifactPop, -1},
        {UIId::CommonRewardPop, CommonRewardPopParam{-1}},
        {UIId::EquipPop, DataMsgInfo{.proType = PropertyType::Equip}},
        {UIId::CommonPop, DataMsgInfo{.proType = PropertyType::Item, .propId = -1}},
    };
    for (const auto& [id, param] : cases) {
        windows.ShowUI(id, param);
        Wait(id == UIId::CommonRewardPop ? 5 : 0.5f);
        EXPECT_FALSE(windows.CheckUIOpen(id)) << engine::EnumName(id);
    }
}

TEST_F(PopUps, AnEggHatchesWhereABoxOpens) {
    // The free egg is both a box and a pack of eggs; the others are one or the other.
    const std::pair<int, std::string_view> cases[] = {
        {101, "animate/egg/egg"}, {102, "animate/egg/egg"}, {1, "animate/box1/box1"}, {-1, "animate/box1/box1"}};
    for (const auto& [id, shown] : cases) {
        const auto* stage = Open(UIId::CommonRewardPop, CommonRewardPopParam{id})->Child<SpineView>("node");
        ASSERT_TRUE(stage->Skeleton()) << id;
        EXPECT_EQ(stage->Skeleton()->Data().path, shown) << id;
        windows.HideUI(UIId::CommonRewardPop);
        Wait(0.1f);
    }
}

TEST_F(PopUps, AnArtifactIsAnnouncedOnceEvenIfItsRevealIsCutShort) {
    const int id = DataCache::GetTable<TableArtifact>().front().ID;
    const auto& queue = Saved<CompMessage>();
    for (float watched : {8.f, 0.f}) {
        const int before = queue.messageId;
        Open(UIId::ArtifactPop, id);
        Wait(watched);
        EXPECT_EQ(windows.CheckUIOpen(UIId::ArtifactPop), watched == 0);
        windows.HideUI(UIId::ArtifactPop);
        Wait(0.1f);
        EXPECT_EQ(queue.messageId, before + 1);
    }
}

// Each page says what a tap does, and turns by itself when its fuse has burnt down, three seconds after it came.
TEST_F(PopUps, SevenRewardsTakeTwoPages) {
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    const DataMsgInfo gain{.proType = PropertyType::Food, .RewardList = std::vector(7, food)};
    const auto* pop = Open(UIId::EquipPop, gain);
    const gui::Controller* num = pop->GetController("num");
    const auto* hint = pop->Child<gui::Text>("tap_hint/hint");
    const gui::Widget* fuse = pop->Child("fuse");
    EXPECT_EQ(num->Index(), 4);
    EXPECT_EQ(hint->GetText(), BLocalization::Local("05_pop_TapForMore"));
    Wait(2.4f);
    EXPECT_EQ(num->Index(), 4) << "its fuse still burns";
    EXPECT_LT(fuse->Width(), 20);
    Wait(0.8f);
    EXPECT_EQ(num->Index(), 1);
    EXPECT_EQ(hint->GetText(), BLocalization::Local("05_pop_TapToClose"));
    EXPECT_GT(fuse->Width(), 200) << "the second page's fuse is lit";
    Tap(anywhere);
    Wait(0.5f);
    EXPECT_TRUE(windows.CheckUIOpen(UIId::EquipPop)) << "a tap on the heels of the turn was meant for the page before";
    Tap(anywhere);
    Wait(0.5f);
    EXPECT_FALSE(windows.CheckUIOpen(UIId::EquipPop)) << "it has faded";
}

// A notice that goes by itself takes the first press that lands on it as it goes, the tap of a player who was about to
// close it, and then only that spot: a press elsewhere reaches what lies beneath at once, and the spot itself does
// for a touch that comes once the finger has stopped tapping there. Without such a tap nothing is held back.
TEST_F(PopUps, ANoticeGoingByItselfTakesOnlyTheTapThatCameTooLate) {
    constexpr engine::Vec2 elsewhere{375, 1000};
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    const IdNum pet{DataCache::GetTable<TablePet>().front().ID, 1};
    const std::pair<UIId, DataMsgInfo> cases[] = {
        {UIId::CommonPop, {.proType = PropertyType::Diamond, .rewardCount = 5}},
        {UIId::EquipPop, {.proType = PropertyType::Food, .RewardList = {food}}},
        {UIId::PetPop, {.proType = PropertyType::PetEgg, .RewardList = {pet}}},
    };
    const auto reached = [](engine::Vec2 at) { return gui::Root::I().WidgetAt(at)->name; };
    const std::string beneath = reached(anywhere), beneathElsewhere = reached(elsewhere);
    for (const auto& [id, notice] : cases) {
        SCOPED_TRACE(engine::EnumName(id));
        windows.ShowUI(id, notice);
        Wait(3.05f);
        ASSERT_TRUE(windows.CheckUIOpen(id)) << "it is going";
        Tap(anywhere);
        EXPECT_EQ(reached(anywhere), windows.GetUI(id)->name) << "the spot of the tap that came too late";
        EXPECT_EQ(reached(elsewhere), beneathElsewhere);
        for (float waited = 0; windows.CheckUIOpen(id) && waited < 2; waited += 1.f / 60) engine::StepFrame();
        ASSERT_FALSE(windows.CheckUIOpen(id));
        Tap(anywhere);
        EXPECT_EQ(reached(anywhere), "PressGuard") << "a finger that taps on";
        EXPECT_EQ(reached(elsewhere), beneathElsewhere);
        Wait(0.4f);
        EXPECT_EQ(reached(anywhere), beneath) << "the finger has stopped";

        windows.ShowUI(id, notice);
        Wait(0.1f);
        for (float waited = 0; windows.CheckUIOpen(id) && waited < 6; waited += 1.f / 60) engine::StepFrame();
        EXPECT_EQ(reached(anywhere), beneath) << "gone with no tap";
    }
}

// As a notice goes by itself, the first press on any of it is the tap that closed it, wherever it lands: on its shade,
// the band of its hint, the light beside a gain or its card, each of which the player still sees. After it, every
// press but a second touch at that spot reaches the screen beneath.
TEST_F(PopUps, AGoingNoticeTakesTheFirstPressOnAnyOfIt) {
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    const auto reached = [](engine::Vec2 at) { return gui::Root::I().WidgetAt(at)->Path(); };
    const auto centre = [](const gui::Widget* part) { return part->RootBounds().Center(); };
    const std::pair<UIId, DataMsgInfo> cases[] = {
        {UIId::CommonPop, {.proType = PropertyType::Diamond, .rewardCount = 5}},
        {UIId::EquipPop, {.proType = PropertyType::Food, .RewardList = {food}}},
    };
    for (const auto& [id, notice] : cases) {
        SCOPED_TRACE(engine::EnumName(id));
        UIWindow* window = windows.GetUI(id);
        // The shade, the band of the hint, the light beside a gain, the card.
        std::vector<engine::Vec2> spots = {{30, 30}, {375, 1170}};
        if (id == UIId::CommonPop) spots.push_back({130, 500});
        std::vector<std::string> beneath;
        for (engine::Vec2 at : spots) beneath.push_back(reached(at));
        windows.ShowUI(id, notice);
        Wait(0.1f);
        spots.push_back(centre(window->Child(id == UIId::CommonPop ? "icon" : "page/pet1")));
        Wait(3);
        ASSERT_TRUE(windows.CheckUIOpen(id)) << "it is going";
        for (engine::Vec2 at : spots) EXPECT_EQ(reached(at), window->Path()) << at.x << "," << at.y;

        // The tap ends its way out at once; a second touch at that spot reaches nothing beneath, whether the notice is
        // still hiding or has gone.
        Tap(spots[0]);
        EXPECT_EQ(reached(spots[0]), window->Path()) << "a second touch at that spot";
        for (size_t i = 1; i + 1 < spots.size(); ++i) EXPECT_EQ(reached(spots[i]), beneath[i]) << i;
        EXPECT_NE(reached(spots.back()), window->Path()) << "its card";
        for (float waited = 0; windows.CheckUIOpen(id) && waited < 2; waited += 1.f / 60) engine::StepFrame();
        ASSERT_FALSE(windows.CheckUIOpen(id));
        Wait(0.4f);
    }
}

// The spot of the tap that closed a notice stays dead over what the notice lay over, but a notice that comes next in
// its place takes the presses there as soon as it is on the screen.
TEST_F(PopUps, TheNextNoticeTakesThePressesAtTheClosingSpot) {
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    Open(UIId::EquipPop, DataMsgInfo{.proType = PropertyType::Food, .RewardList = {food}});
    Wait(0.6f);
    Tap(anywhere);
    for (float waited = 0; windows.CheckUIOpen(UIId::EquipPop) && waited < 1; waited += 1.f / 60) engine::StepFrame();
    EXPECT_EQ(gui::Root::I().WidgetAt(anywhere)->name, "PressGuard");
    windows.ShowUI(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::Diamond, .rewardCount = 5});
    Wait(0.05f);
    EXPECT_TRUE(gui::Root::I().WidgetAt(anywhere)->IsInside(windows.GetUI(UIId::CommonPop)));
}

// Quick taps that began before a notice came were meant for what was there before, a reveal or the page that went:
// they leave the notice on the screen long enough to be seen, and pass it by only if they run on after that.
TEST_F(PopUps, TapsRunningOnFromBeforeANoticeLeaveItSeen) {
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    const IdNum pet{DataCache::GetTable<TablePet>().front().ID, 1};
    const std::pair<UIId, DataMsgInfo> cases[] = {
        {UIId::CommonPop, {.proType = PropertyType::Diamond, .rewardCount = 5}},
        {UIId::EquipPop, {.proType = PropertyType::Food, .RewardList = {food}}},
        {UIId::PetPop, {.proType = PropertyType::PetEgg, .RewardList = {pet}}},
    };
    const auto tapAway = [](float seconds) {
        for (float tapped = 0; tapped < seconds; tapped += 0.2f) {
            Tap(anywhere);
            Wait(0.2f);
        }
    };
    for (const auto& [id, notice] : cases) {
        tapAway(0.6f);
        windows.ShowUI(id, notice);
        tapAway(1.2f);
        EXPECT_TRUE(windows.CheckUIOpen(id)) << engine::EnumName(id) << " is seen";
        tapAway(1);
        EXPECT_FALSE(windows.CheckUIOpen(id)) << engine::EnumName(id) << " has gone before its time";
        Wait(1);
    }
}

// A new function comes in the middle of a fight, and its notice takes none of the taps: they reach what lies beneath.
TEST_F(PopUps, ATapDismissesAGainButNotANewFunction) {
    const auto& hidden = Record(UIEvent::HideCommonPop);
    const auto tapForASecond = [] {
        for (int i = 0; i < 60; ++i) Tap(anywhere);
    };
    const gui::Widget* beneath = gui::Root::I().WidgetAt(anywhere);
    Open(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::Diamond, .rewardCount = 5});
    tapForASecond();
    EXPECT_EQ(hidden.size(), 1u);

    Open(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::FuncOpen, .propId = static_cast<int>(FuncType::SignIn)});
    EXPECT_EQ(gui::Root::I().WidgetAt(anywhere), beneath);
    tapForASecond();
    EXPECT_EQ(hidden.size(), 1u);
    Wait(1);
    EXPECT_EQ(hidden.size(), 2u);
}

}  // namespace
