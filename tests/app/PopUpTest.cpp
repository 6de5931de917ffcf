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

// A notice that goes by itself keeps the press of a player who was about to tap it away: the moment after it has
// gone from the screen nothing beneath takes a press, and a little later the presses are the player's own again.
TEST_F(PopUps, APressAsANoticeGoesByItselfReachesNothing) {
    const IdNum food{DataCache::GetTable<TableFood>().front().ID, 2};
    const IdNum pet{DataCache::GetTable<TablePet>().front().ID, 1};
    const std::pair<UIId, DataMsgInfo> cases[] = {
        {UIId::CommonPop, {.proType = PropertyType::Diamond, .rewardCount = 5}},
        {UIId::EquipPop, {.proType = PropertyType::Food, .RewardList = {food}}},
        {UIId::PetPop, {.proType = PropertyType::PetEgg, .RewardList = {pet}}},
    };
    const auto reached = [] { return gui::Root::I().WidgetAt(anywhere)->name; };
    for (const auto& [id, notice] : cases) {
        const std::string beneath = reached();
        windows.ShowUI(id, notice);
        Wait(0.1f);
        for (float waited = 0; windows.CheckUIOpen(id) && waited < 6; waited += 1.f / 60) engine::StepFrame();
        ASSERT_FALSE(windows.CheckUIOpen(id)) << engine::EnumName(id);
        Wait(0.3f);
        EXPECT_EQ(reached(), "PressGuard") << engine::EnumName(id);
        Wait(0.2f);
        EXPECT_EQ(reached(), beneath) << engine::EnumName(id);
    }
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

TEST_F(PopUps, ATapDismissesAGainButNotANewFunction) {
    const auto& hidden = Record(UIEvent::HideCommonPop);
    const auto tapForASecond = [] {
        for (int i = 0; i < 60; ++i) Tap(anywhere);
    };
    Open(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::Diamond, .rewardCount = 5});
    tapForASecond();
    EXPECT_EQ(hidden.size(), 1u);

    Open(UIId::CommonPop, DataMsgInfo{.proType = PropertyType::FuncOpen, .propId = static_cast<int>(FuncType::SignIn)});
    tapForASecond();
    EXPECT_EQ(hidden.size(), 1u);
    Wait(1);
    EXPECT_EQ(hidden.size(), 2u);
}

}  // namespace
