/*
 * Puts small widgets on the shared UI root and checks their text, place and visibility as time
 * passes. Animated ones are played with Wait, while the countdown follows the wall clock, which
 * its test moves by hand. The countdown, the bubble and the arrow are also updated by direct
 * calls, so a check on them holds just after such a call. Tips are read from the pane of the
 * common tip window.
 */
#include "AppTest.h"
#include "app/widgets/FlyEffect.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/LongPressTip.h"
#include "app/widgets/NumScroll.h"
#include "app/widgets/TimerNodeController.h"
#include "core/NumberFormatter.h"

namespace {

class Widgets : public AppTest {
protected:
    gui::Root& root = gui::Root::I();
    gui::Text* text = root.AddChild(gui::Make<gui::Text>());
};

TEST_F(Widgets, ARollStaysBigAndEndsExactly) {
    // Both ends are far above the largest double, about 1.8e308, so a roll that passed through
    // double would overflow. Halfway, the number is 1.5 + (3 - 1.5) / 2 = 2.25, at the same
    // exponent.
    const BigNumber from(1.5, 400), to(3, 400);
    NumScroll::StartNumRoll(text, from, to, 0.5f);
    Wait(0.25f);
    EXPECT_EQ(text->GetText(), BigNumber(2.25, 400).MinifyFormat());
    Wait(0.3f);
    EXPECT_EQ(text->GetText(), to.MinifyFormat());
}

TEST_F(Widgets, ACountdownEndsAsItWasTold) {
    TimerNodeController timer(text, TimerNodeEndType::Hide);
    timer.SetEndTime(DateTime::Now().AddSeconds(3700));
    for (int left : {3700, 59}) {
        // Moves the clock so that exactly the wanted seconds are left: by 0 for 3700, then by 3700
        // - 59 = 3641.
        engine::WallClock::I().Advance(timer.LeftTime() - left);
        timer.Update();
        EXPECT_EQ(text->GetText(), NumberFormatter::ConvertTimeToString(left));
    }
    // One second more than is left, so the time left must stop at 0 and not turn negative.
    engine::WallClock::I().Advance(60);
    timer.Update();
    EXPECT_TRUE(timer.IsOver());
    EXPECT_EQ(timer.LeftTime(), 0);
    EXPECT_FALSE(text->Visible());

    // The timer is already over, so the new ending has to take effect at once and bring back the
    // text that the old one hid.
    timer.SetEndType(TimerNodeEndType::SetString, "Ready");
    EXPECT_TRUE(text->Visible());
    EXPECT_EQ(text->GetText(), "Ready");
    // The greatest date means no end at all: the timer runs again and shows the sign without an
    // update.
    timer.SetEndTime(DateTime::MaxValue());
    EXPECT_EQ(text->GetText(), "∞");
    EXPECT_FALSE(timer.IsOver());
}

// Asked over and over, as by a button pressed eight times, a tip shows once and starts again where it stands, so
// that it lasts from the last time it was asked; other tips stack beneath it, and rows that have finished serve again.
TEST_F(Widgets, ATipAskedAgainStartsAgainAndOtherTipsStack) {
    const gui::Component* pane = windows.GetUI(UIId::CommonTip)->ContentPane();
    windows.ShowTip("again");
    ASSERT_EQ(pane->ChildCount(), 1);
    const gui::Widget* first = pane->ChildAt(0);
    const float firstY = first->Y();
    // The seven repeats take 3.5 seconds. After the two seconds that follow the loop, the first
    // request is 5.5 seconds old but the last one only 2, which tells the two ways of counting
    // apart.
    for (int i = 1; i < 8; ++i) {
        Wait(0.5f);
        windows.ShowTip("again");
    }
    EXPECT_THAT(pane->Children(), testing::ElementsAre(first));
    EXPECT_FLOAT_EQ(first->Y(), firstY);
    Wait(2);
    EXPECT_THAT(pane->Children(), testing::ElementsAre(first)) << "it lasts from the last time it was asked";

    windows.ShowTip("other");
    windows.ShowTip("third");
    ASSERT_EQ(pane->ChildCount(), 3);
    EXPECT_FLOAT_EQ(pane->ChildAt(1)->Y() - firstY, 80);
    EXPECT_FLOAT_EQ(pane->ChildAt(2)->Y() - firstY, 160);
    Wait(3);
    windows.ShowTip("later");
    EXPECT_THAT(pane->Children(), testing::ElementsAre(first));
}

// An amount slides in from the right edge and comes to rest wholly inside the screen, whatever its length.
TEST_F(Widgets, AnAmountRestsInsideTheScreen) {
    const gui::Component* pane = windows.GetUI(UIId::CommonTip)->ContentPane();
    for (const char* amount : {"16", "1234567"}) {
        windows.ShowTipRight("", amount, RewardType::EquipCoin);
        // Long enough for the slide to end; the newest row is the last child of the pane.
        Wait(0.6f);
        const engine::Rect shown = pane->ChildAt(pane->ChildCount() - 1)->RootBounds();
        EXPECT_GE(shown.x, 0) << amount;
        EXPECT_LE(shown.MaxX(), engine::ScreenSize.x - 8) << amount;
        Wait(2);
    }
}

TEST_F(Widgets, EveryFlyingIconArrivesInItsTime) {
    // The root already has children, so the icons are counted as a difference.
    const int before = root.ChildCount();
    FlyEffect::Play({.count = 7});
    Wait(0.8f);
    EXPECT_EQ(root.ChildCount(), before + 7);
    Wait(0.7f);
    EXPECT_EQ(root.ChildCount(), before);
}

TEST_F(Widgets, TheBubbleGoesForGoodWhenTheFingerStrays) {
    auto& bubbles = LongPressTipMgr::I();
    // Posts the finger's place, lets frames pass so that the input arrives, then updates the
    // bubble. The height stays at 600, so only the sideways distance changes.
    const auto moveTo = [&](engine::InputEvent::Type type, float x) {
        engine::Input::I().Post({type, {x, 600}});
        Wait(0.05f);
        bubbles.UpdatePerFrame();
    };
    moveTo(engine::InputEvent::Type::PointerDown, 300);
    bubbles.AddLongPressTip("Apple", &root);
    const gui::Widget* bubble = root.Child("LongPressTip");
    EXPECT_EQ(bubble->Position(), engine::Vec2(300, 520));
    // The bubble bears 29 units from where the finger went down but not 30, and going back to 300
    // does not bring it up again.
    for (const auto& [x, visible] : {std::pair{329.f, true}, {330.f, false}, {300.f, false}}) {
        moveTo(engine::InputEvent::Type::PointerMove, x);
        EXPECT_EQ(bubble->Visible(), visible) << x;
    }
    bubbles.HideLongPressTip();
    EXPECT_FALSE(root.Find("LongPressTip"));
}

TEST_F(Widgets, AnArrowFollowsItsTargetInAndOutOfView) {
    gui::Packages::I().AddXml("t", R"(<package><rect name="Row" size="200,100"/>
        <list name="Rows" item="Row" count="20" pos="100,300" size="200,400"/></package>)");
    auto* list = root.AddChild(gui::Create<gui::List>("t", "Rows"));
    auto* arrow = root.AddChild(FGUIConfig::Create<GuideArrow>());
    arrow->Show(GuideArrowType::Pet_Cell, list->ChildAt(1), list, GuideArrowDir::Up);
    // The list starts at (100, 300) and its second row spans 400 to 500 in height, so an arrow
    // pointing up sits under the middle of the row's lower edge, at (200, 500).
    EXPECT_EQ(arrow->Position(), engine::Vec2(200, 500));
    // Scrolled by 900 the row is far above the list's window; scrolled by 50 it is in view again,
    // with its lower edge at 450.
    for (const auto& [scroll, visible] : {std::pair{900.f, false}, {50.f, true}}) {
        list->ScrollTo(scroll);
        EXPECT_EQ(arrow->UpdatePerFrame(), visible) << "in view";
    }
    EXPECT_EQ(arrow->Y(), 450);
}

}  // namespace
