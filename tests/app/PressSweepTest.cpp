#include "AppTest.h"
#include "app/ui/PopWindow.h"

namespace {

struct Counts {
    virtual ~Counts() = default;
    int presses = 0;
};
// A window whose middle is one big button, counting its presses.
template <class Base>
struct Counted : Base, Counts {
    void OnInit() override {
        this->AddButtonEvent("btn", [this] { ++presses; });
    }
};
// Plays its own way out, a tenth of a second of it, before it closes.
struct Leaving : Counted<UIWindow> {
    void Go() {
        StartLeaving(false);
        wayOut = engine::After(this, 0.1f, [this] { CloseSelf(); });
    }
    engine::Timer wayOut;
};

constexpr UIId Beneath = UIId::Main, Next = UIId::ScorePop;
constexpr engine::Vec2 middle{375, 667};

// Where a press is in each frame of a window's life: before it has opened, shown, going, in the hand-over to the
// window that follows it, and after.
enum class Phase { Asked, Shown, Going, HandOver, Following, After };

struct Kind {
    const char* name;
    UIId id;
    bool follows;
};

class PressSweep : public AppTest {
protected:
    PressSweep() {
        gui::Packages::I().AddXml("t", R"(<package><component name="W" fill="0">
            <button name="btn" size="500,500" center="0,0"/></component></package>)");
        FGUIConfig::AddWindow<Counted<UIWindow>>(Beneath, "t", "W", UIType::Base);
        FGUIConfig::AddWindow<Counted<PopWindow>>(UIId::SettingUI, "t", "W");
        FGUIConfig::AddWindow<Counted<UIWindow>>(UIId::CarToonUI, "t", "W");
        FGUIConfig::AddWindow<Counted<UIWindow>>(UIId::SuitPop, "t", "W", UIType::Normal);
        FGUIConfig::AddWindow<Leaving>(UIId::PetInfoPop, "t", "W");
        FGUIConfig::AddWindow<Counted<PopWindow>>(Next, "t", "W");
        Open(Beneath);
    }

    int Presses(UIId id) {
        const auto* counts = dynamic_cast<const Counts*>(windows.GetUI(id));
        return counts ? counts->presses : 0;
    }

    // Asks for the window, lets it stand, sends it away, and plays on; with `tapAt`, taps its middle at that frame.
    // The phase of each frame, as the next frame's input finds it.
    std::vector<Phase> Live(const Kind& kind, std::optional<int> tapAt) {
        constexpr int standFrames = 40, frames = 90;
        windows.ShowUI(kind.id, {}, [this, follows = kind.follows](const std::any&) {
            if (follows) windows.ShowUI(Next);
        });
        std::vector<Phase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame == standFrames) {
                if (auto* leaving = dynamic_cast<Leaving*>(windows.GetUI(kind.id))) {
                    leaving->Go();
                } else {
                    windows.HideUI(kind.id);
                }
            }
            const UIWindow* window = windows.GetShownUI(kind.id);
            const bool asked = phases.empty() || phases.back() == Phase::Asked;
            phases.push_back(window                      ? (window->IsGoing() ? Phase::Going : Phase::Shown)
                             : windows.CheckUIOpen(Next) ? Phase::Following
                             : asked                     ? Phase::Asked
                             : kind.follows && !window && phases.back() != Phase::Following ? Phase::HandOver
                                                                                            : Phase::After);
            if (tapAt == frame) {
                Tap(middle);
            } else {
                engine::StepFrame();
            }
        }
        windows.HideUI(Next);
        Wait(0.5f);
        return phases;
    }
};

// Every kind of window, hiding with an animation or at once, a pop-up or a page, or playing its own way out first,
// with a window that follows it or none, tapped at every frame of its life: a press reaches what the player sees
// there, and nothing of the screen beneath in the frames between one window and the next.
TEST_F(PressSweep, APressAtEveryFrameOfAWindowsLifeReachesWhatIsSeen) {
    const Kind kinds[] = {
        {"pop-up", UIId::SettingUI, true},
        {"pop-up", UIId::SettingUI, false},
        {"bare", UIId::CarToonUI, true},
        {"bare", UIId::CarToonUI, false},
        {"page", UIId::SuitPop, true},
        {"page", UIId::SuitPop, false},
        {"its own way out", UIId::PetInfoPop, true},
        {"its own way out", UIId::PetInfoPop, false},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(std::string(kind.name) + (kind.follows ? ", followed" : ", alone"));
        const std::vector<Phase> phases = Live(kind, std::nullopt);
        ASSERT_NE(std::ranges::find(phases, Phase::Going), phases.end());
        for (size_t frame = 0; frame < phases.size(); ++frame) {
            const int beneath = Presses(Beneath), own = Presses(kind.id), next = Presses(Next);
            const std::vector<Phase> again = Live(kind, static_cast<int>(frame));
            ASSERT_EQ(again, phases) << "each life is the same";
            const int reachedBeneath = Presses(Beneath) - beneath, reachedOwn = Presses(kind.id) - own,
                      reachedNext = Presses(Next) - next;
            const Phase phase = phases[frame];
            SCOPED_TRACE(testing::Message() << "frame " << frame << ", phase " << static_cast<int>(phase));
            EXPECT_EQ(reachedOwn, phase == Phase::Shown) << "its own button";
            EXPECT_EQ(reachedNext, phase == Phase::Following) << "the next window's";
            EXPECT_EQ(reachedBeneath, phase == Phase::Asked || phase == Phase::After) << "the screen beneath";
        }
    }
}

}  // namespace
