/*
 * Plays transitions and checks the values they set and the callbacks they make, including
 * callbacks that dispose of the widget they run for. The fixture builds one timeline and counts
 * its hooks and completions, and the tests step the frames by hand. Play, Stop and Finish are told
 * apart mainly by those counts.
 */
#include "gui/Stage.h"

using engine::StepFrames;

class Transitions : public Stage {
protected:
    void SetUp() override {
        // Over one second, a moves 100 to the right; halfway, b starts to fade in and the hook
        // fires; at the end a is hidden.
        Show(
            "<rect name='a'/><rect name='b'/>"
            "<transition name='t' do='a.dx 0>100 1 linear; b.alpha 0>1 0.5 @0.5; hook half @0.5; a.visible false "
            "@1'/>");
        t = screen->GetTransition("t");
        t->SetHook("half", this, [this] { ++hooks; });
    }
    void Play(gui::PlayOptions options = {}) {
        t->Play(
            this, [this] { ++completions; }, options);
    }
    float Dx() const { return The("a")->Offset().x; }

    gui::Transition* t = nullptr;
    int hooks = 0, completions = 0;
};

TEST_F(Transitions, PlaysItsStepsAndCompletesOnce) {
    Play();
    EXPECT_EQ(The("b")->Alpha(), 0) << "a late step shows its first value from the start";
    StepFrames(0.25f);
    EXPECT_NEAR(Dx(), 25, 0.1);
    // Playing again at 0.25 s starts over, and the run cut short never completes: both counts end
    // at 1.
    Play();
    StepFrames(2);
    EXPECT_EQ(Dx(), 100);
    EXPECT_FALSE(The("a")->Visible());
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transitions, PlaysAPartBackwardsOrRepeatedly) {
    // The part from 0.6 to 0.8 ends at 80 and leaves out the hook at 0.5.
    Play({.from = 0.6f, .to = 0.8f});
    StepFrames(1);
    EXPECT_NEAR(Dx(), 80, 0.01);
    EXPECT_EQ(hooks, 0);

    Play({.reverse = true});
    EXPECT_EQ(Dx(), 100);
    StepFrames(1.1f);
    EXPECT_EQ(Dx(), 0);

    Play({.times = 3});
    StepFrames(3.1f);
    // One hook from the reversed run and three from the repeats make 4; completions count once per
    // Play, not per repeat, hence 3.
    EXPECT_EQ(hooks, 4);
    EXPECT_EQ(completions, 3);
}

TEST_F(Transitions, OnlyAnAskedForFinishCallsBack) {
    Play();
    t->Stop();
    Play();
    t->Finish();
    // Finish sets the end values without calling back, unless it is given true as below.
    EXPECT_EQ(Dx(), 100);
    Play();
    screen->RemoveFromParent();
    StepFrames(2);
    EXPECT_EQ(completions + hooks, 0);

    Play();
    t->Finish(true);
    EXPECT_EQ(completions, 1);
}

// Each callback disposes of its own button, or of the screen that holds the button.
TEST_F(Transitions, AWidgetMayBeDisposedOfInsideItsOwnCallbacks) {
    using Victim = gui::Widget*;
    // The victim is the button or its parent, the screen; each trigger starts something whose
    // callback disposes of it.
    const std::function<void(gui::Button*, Victim)> triggers[] = {
        [this](gui::Button* b, Victim v) {
            b->OnClick(this, [v] { v->Dispose(); });
            Click(b);
        },
        [this](gui::Button* b, Victim v) {
            b->OnLongPress(this, [v] { v->Dispose(); }, {.delay = 0.1f, .repeat = 0.1f});
            // The hold outlasts the first long press, so the repeats and the release come after
            // the victim is gone.
            Hold(b->RootBounds().Center(), 0.5f);
        },
        [this](gui::Button* b, Victim v) {
            b->GetController("button")->OnChanged(this, [v] { v->Dispose(); });
            Click(b);
        },
        [](gui::Button* b, Victim v) { b->TweenFade(0, 0.1f).OnComplete([v] { v->Dispose(); }); },
        [this](gui::Button* b, Victim v) { b->Animate("pop_out")->Then(this, [v] { v->Dispose(); }); },
        [this](gui::Button* b, Victim v) {
            b->Animate("hook h @0.1; title.alpha 1>0 1")->SetHook("h", this, [v] { v->Dispose(); });
        },
    };
    // The fixture's screen goes first, or it would add to the widget count below.
    screen->Dispose();
    for (const bool itself : {true, false}) {
        for (const auto& trigger : triggers) {
            Show("<Btn name='b' title='1' play='bob'/>");
            auto* b = The<gui::Button>("b");
            trigger(b, itself ? b : b->Parent());
            StepFrames(0.5f);
            DrawnFrame();
            // Either the bare screen is left, or nothing.
            EXPECT_EQ(gui::Root::I().WidgetCount(), itself ? 1u : 0u) << itself;
            if (itself) screen->Dispose();
        }
    }
}

TEST_F(Transitions, AWindowIsShowingUntilItsHideAnimationEnds) {
    struct Pop : gui::Window {
        void OnInit() override { log += "init "; }
        void OnShown() override { log += "shown "; }
        void OnHide() override { log += "hidden "; }
        void DoHideAnimation() override {
            log += "hiding ";
            // The window counts as showing until this call, made when the fade ends.
            Animate("fade_out")->Then(this, &Pop::HideImmediately);
        }
        std::string log;
    };
    auto* pop = gui::Make<Pop>();
    pop->SetContentPane(screen);
    pop->Show();
    EXPECT_EQ(pop->GetTransition("t"), t);
    pop->Hide();
    // A second Hide during the animation starts no other: "hiding" is logged once.
    pop->Hide();
    EXPECT_TRUE(pop->IsShowing());
    StepFrames(0.3f);
    pop->Show();
    EXPECT_EQ(pop->log, "init shown hiding hidden shown ");
}
