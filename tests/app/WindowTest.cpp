/*
 * Drives the window manager through requests, showing, hiding, history, the back key, dialogs and
 * the wait for the server. The fixture gives its windows one layout and classes that count their
 * own callbacks, so tests compare counts and the list of shown windows. A request is not carried
 * out within the call that makes it, so time has to pass before its result can be read. Many waits
 * are chosen to fall inside or just beyond an animation, and changing the length of one can change
 * what a test proves.
 */
#include "AppTest.h"
#include "app/popups/DialogParam.h"
#include "app/ui/GameUiPort.h"
#include "app/widgets/BtnVideo.h"
#include "contracts/SDKEvent.h"
#include "core/DeviceMgr.h"

using testing::ElementsAre;

namespace {

// The first four are registered as pop-ups, which take time to hide; those on the next line are
// plain windows, of which two are of the normal type and so enter the history.
constexpr UIId A = UIId::SettingUI, B = UIId::ScorePop, C = UIId::BugPop, D = UIId::FoodPop;
constexpr UIId Bare = UIId::CarToonUI, First = UIId::SuitPop, Second = UIId::TalentPop, Goes = UIId::PetInfoPop;

// Counts what the manager and the player do to a window. A press on the button also closes it, so
// a second press that got through while it hides would show in the count.
template <class Base>
struct Counting : Base {
    void OnInit() override {
        this->AddButtonEvent("btn", [this] {
            ++presses;
            this->CloseSelf();
        });
        // The base depends on the template parameter, so inherited members need "this->", and a
        // member template called with explicit arguments needs the word "template" as well.
        video = this->template RegisterComp<BtnVideo>("video");
        video->OnWatchSucceedCallBack = [this] { ++rewards; };
    }
    void OnShown() override {
        ++showings;
        // Listening begins at each showing, because it stops when the window starts to hide.
        this->Listen(UIEvent::SuitChange, [this] { ++heard; });
    }
    void UpdatePerSecond() override { ++seconds; }
    void UIAnimationEnd() override { ++settled; }
    bool TouchBack() override { return backCloses; }

    BtnVideo* video = nullptr;
    int presses = 0, rewards = 0, showings = 0, heard = 0, seconds = 0, settled = 0;
    // When false, the window refuses the back key and stays open.
    bool backCloses = true;
};
using Pop = Counting<PopWindow>;
using Plain = Counting<UIWindow>;
// Plays its own way out before it closes, as a result page does.
struct Leaver : Plain {
    // Only starts the way out; the test calls CloseSelf itself and so decides how long the window
    // is leaving.
    void Leave() { StartLeaving(false); }
};

class Windows : public AppTest {
protected:
    Windows() {
        gui::Packages::I().AddXml("t", R"(<package><component name="W" fill="0">
            <button name="btn" size="500,500" center="0,0"/><BtnVideo name="video" pos="0,1200"/></component></package>)");
        for (UIId id : {A, B, C, D}) FGUIConfig::AddWindow<Pop>(id, "t", "W");
        for (UIId id : {First, Second}) FGUIConfig::AddWindow<Plain>(id, "t", "W", UIType::Normal);
        FGUIConfig::AddWindow<Plain>(Bare, "t", "W");
        FGUIConfig::AddWindow<Leaver>(Goes, "t", "W");
        FGUIConfig::AddWindow<Plain>(UIId::Main, "t", "W", UIType::Base);
    }

    // Keeps the manager's order, so tests that use ElementsAre check the order of the windows too.
    std::vector<UIId> Shown() const {
        std::vector<UIId> ids;
        for (const UIWindow* window : windows.ShownUIs()) ids.push_back(window->uiId());
        return ids;
    }
    static void Back() {
        // The wait lets a pop-up closed by the key finish hiding before the next step.
        BEventMgr::I().dispatchEvent(SDKEvent::OnTouchBack);
        Wait(0.3f);
    }
};

TEST_F(Windows, ALaterRequestReplacesAnEarlierOneAndHidingDoesNotCancelIt) {
    windows.ShowUI(A, 1);
    windows.ShowUI(B);
    // The newer request takes its place behind B, which is why A comes last below, and it carries
    // 2 in place of 1.
    windows.ShowUI(A, 2);
    windows.HideUI(B);
    EXPECT_TRUE(Shown().empty());
    Wait(0.1f);
    EXPECT_THAT(Shown(), ElementsAre(B, A));

    EXPECT_EQ(std::any_cast<int>(Open(A, 3)->initParam), 2) << "a shown window is not opened again";
}

TEST_F(Windows, OnlyAWindowWithoutAHideAnimationReopensInTheSameFrame) {
    Open(A);
    const Plain* bare = Open<Plain>(Bare);
    // Both are hidden and asked for within one frame. The pop-up is still on its way out and the
    // request is dropped, while the bare window is gone at once and shows a second time. A request
    // made in a later frame of the hiding is kept, as the next test shows.
    for (UIId id : {A, Bare}) {
        windows.HideUI(id);
        windows.ShowUI(id);
    }
    Wait(0.4f);
    EXPECT_THAT(Shown(), ElementsAre(Bare));
    EXPECT_EQ(bare->showings, 2);
    EXPECT_EQ(bare->settled, 2);
}

// A press on what opens a window, while that window is still on its way out, opens it once it has gone.
TEST_F(Windows, ARequestWhileTheWindowGoesOpensItAfterwards) {
    Open(A);
    windows.HideUI(A);
    // Well within the hide animation, so the request below meets a window that is still shown.
    Wait(0.05f);
    ASSERT_THAT(Shown(), ElementsAre(A)) << "still going";
    windows.ShowUI(A, 7);
    Wait(0.5f);
    EXPECT_THAT(Shown(), ElementsAre(A));
    EXPECT_EQ(std::any_cast<int>(windows.GetUI(A)->initParam), 7);
}

// And while it plays its own way out, before it has begun to hide, as a meal's result does when Feed is pressed again.
TEST_F(Windows, ARequestWhileTheWindowPlaysItsWayOutOpensItAfterwards) {
    Leaver* window = Open<Leaver>(Goes);
    window->Leave();
    windows.ShowUI(Goes, 7);
    Wait(0.1f);
    window->CloseSelf();
    Wait(0.1f);
    EXPECT_THAT(Shown(), ElementsAre(Goes));
    // Two showings prove that it closed and opened again, which the list of shown windows alone
    // could not tell.
    EXPECT_EQ(window->showings, 2);
    EXPECT_EQ(std::any_cast<int>(window->initParam), 7);
}

TEST_F(Windows, ABaseWindowClosesThePopUpsAndHidingAllForgetsRequests) {
    Open(A);
    Open(UIId::Main);
    EXPECT_THAT(Shown(), ElementsAre(UIId::Main));
    // Asked for but not yet open: hiding all drops the request, whereas hiding one window by its
    // id leaves it standing.
    windows.ShowUI(B);
    windows.HideAllUI();
    Wait(0.4f);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(Windows, ANewPopUpIsAlwaysOnTop) {
    EXPECT_EQ(Open(A)->SortingOrder(), 203);
    EXPECT_EQ(Open(B)->SortingOrder(), 206);
    EXPECT_EQ(Open(C)->SortingOrder(), 209);
    // Only C is left, at 209. An order worked out from the number of open pop-ups would give the
    // new one 206 and put it beneath.
    windows.HideUI(A);
    windows.HideUI(B);
    const UIWindow* last = Open(D);
    EXPECT_EQ(windows.GetTopShownUI(), last);
}

TEST_F(Windows, ADoubleTapCountsOnceAndReachesNothingBelow) {
    const Plain* main = Open<Plain>(UIId::Main);
    int answers = 0;
    const Pop* pop = Open<Pop>(A, {}, [&](const std::any&) { ++answers; });
    // The first tap closes the pop-up; the others fall while it hides and must reach neither its
    // button nor that of the window below.
    for (int i = 0; i < 4; ++i) Tap(engine::ScreenSize / 2);
    BEventMgr::I().dispatchEvent(UIEvent::SuitChange);
    Wait(0.4f);
    EXPECT_EQ(pop->presses, 1);
    EXPECT_EQ(main->presses, 0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(pop->heard, 0) << "it stops listening as it starts to hide";
    EXPECT_EQ(main->heard, 1);
}

TEST_F(Windows, TheShadeClosesAPopUpOnceItHasSettled) {
    // Outside the button, which covers 500 by 500 in the middle of the screen, so the tap lands on
    // the shade.
    constexpr engine::Vec2 corner{700, 20};
    windows.ShowUI(A);
    Wait(0.1f);
    // The pop-up is still coming in, so this tap must not close it.
    Tap(corner);
    Wait(2.4f);
    Pop* pop = windows.GetShownUI<Pop>(A);
    ASSERT_TRUE(pop);
    // About 2.5 seconds have passed since the request, enough for two whole seconds of being
    // shown.
    EXPECT_EQ(pop->seconds, 2);

    // The refusal is tried first, since the other case closes the window.
    for (bool closes : {false, true}) {
        pop->ClickOtherToClose = closes;
        Tap(corner);
        Wait(0.3f);
        EXPECT_EQ(windows.CheckUIOpen(A), !closes);
    }
}

TEST_F(Windows, APopUpSwellsOverAShadeAndShrinksAwayAsTheShadeLifts) {
    Pop* pop = Open<Pop>(A);
    ASSERT_TRUE(pop);
    // The shade is the window's first child and so lies beneath the pane that holds the content.
    const gui::Widget* shade = pop->ChildAt(0);
    const gui::Component* pane = pop->ContentPane();
    ASSERT_NE(shade, pane);
    EXPECT_FLOAT_EQ(shade->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(pane->Scale().x, 1);

    // Halfway through, the window is smaller but whole; the shade lifts with it.
    windows.HideUI(A);
    Wait(0.075f);
    EXPECT_LT(pane->Scale().x, 1);
    EXPECT_GT(pane->Scale().x, 0.25f);
    EXPECT_FLOAT_EQ(pane->Alpha(), 1);
    EXPECT_GT(shade->Alpha(), 0);
    EXPECT_LT(shade->Alpha(), 0.6f);
    Wait(0.2f);
    EXPECT_FALSE(windows.CheckUIOpen(A));
}

TEST_F(Windows, TheBackKeyClosesTheTopPopUpAndQuitsAtTheSecondPress) {
    int toasts = 0;
    platform::Device::I().toast.Connect(this, [&] { ++toasts; });
    Open(UIId::Main);
    Pop* stubborn = Open<Pop>(A);
    stubborn->backCloses = false;
    Open(B);
    // The first press closes B. The second meets the window that refuses, and must stop there
    // without reaching the main one and raising a toast.
    Back();
    Back();
    EXPECT_THAT(Shown(), ElementsAre(UIId::Main, A));

    stubborn->CloseSelf();
    Wait(0.3f);
    Back();
    // Outlasts the time in which a second press quits, so the next press only raises the toast
    // again. The last one comes 0.3 seconds after that and quits.
    Wait(4);
    Back();
    EXPECT_EQ(toasts, 2);
    EXPECT_FALSE(engine::Frame::I().quitRequested);
    Back();
    EXPECT_TRUE(engine::Frame::I().quitRequested);
}

TEST_F(Windows, HistoryLeadsBackThroughNormalWindowsToTheMainOne) {
    Open(First);
    Open(Second);
    // The main window was never opened here; it is where the way back ends once the history is
    // used up.
    for (UIId expected : {First, UIId::Main}) {
        windows.HistoryReturn();
        Wait(0.1f);
        EXPECT_THAT(Shown(), ElementsAre(expected));
    }
}

TEST_F(Windows, AnUnknownWindowIsAnErrorAndNothingMore) {
    // Has to exist before the window is asked for, in order to catch the error.
    const engine::LogCapture log;
    EXPECT_FALSE(Open(UIId::HandbookPop));
    EXPECT_THAT(log.errors, ElementsAre("cant find ui HandbookPop"));
}

TEST_F(Windows, AVideoButtonPaysOnceAPressHoweverOftenItWasShown) {
    Login();
    PlayerUtil::I().SetNoAds(true);
    // Shown and closed once beforehand: if each showing hooked up the button anew, the one tap
    // below would pay twice.
    Open(A)->CloseSelf();
    Wait(0.3f);
    const Pop* pop = Open<Pop>(A);
    Tap(pop->video);
    EXPECT_EQ(pop->rewards, 1);

    // Returning false from this callback stops the press before it pays, so the count stays at 1.
    pop->video->OnClickWatchCallBack = [] { return false; };
    Tap(pop->video);
    EXPECT_EQ(pop->rewards, 1);
}

TEST_F(Windows, AQuestionIsAlwaysAnswered) {
    UiPort& ui = UiPort::Wire<GameUiPort>();
    std::vector<bool> answers;
    const auto ask = [&] {
        ui.Confirm("", "Sure?", [&](bool yes) { answers.push_back(yes); });
        Wait(0.4f);
    };
    ask();
    ask();
    // The second question gets its no at once, while the first is still open, so answers come in
    // the order they are given and not in the order asked. The button then answers the first with
    // yes, and the back key the third with no.
    EXPECT_THAT(answers, ElementsAre(false)) << "the dialog is busy";
    Tap(windows.GetShownUI(UIId::CommonDialog)->Child("btn_ok"));
    Wait(0.3f);
    ask();
    Back();
    EXPECT_THAT(answers, ElementsAre(false, true, false));
}

TEST_F(Windows, TheWaitForTheServerEnds) {
    windows.ShowNetLoading();
    // Unlike hiding by id, this also takes back a request that has not opened yet.
    windows.HideNetLoading();
    Wait(0.1f);
    EXPECT_TRUE(Shown().empty()) << "answered before it opened";

    // Without a message the window gives up by itself between 9.9 and 10.2 seconds; with one it
    // stays until it is hidden.
    for (const char* message : {"", "until told"}) {
        windows.ShowNetLoading(message);
        Wait(9.9f);
        EXPECT_TRUE(windows.CheckUIOpen(UIId::NetLoading));
        Wait(0.3f);
        EXPECT_EQ(windows.CheckUIOpen(UIId::NetLoading), *message != 0);
    }
}

}  // namespace
