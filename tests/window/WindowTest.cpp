// Runs under an X server of its own, where xdotool is the player.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <future>

#include "engine/draw/DrawList.h"
#include "engine/frame/Frame.h"
#include "engine/frame/Window.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/time/Routine.h"

using namespace engine;

namespace {

constexpr const char* screenXml = R"(<package>
  <component name="Screen" fill="0">
    <Field name="field" pos="0,0" size="750,134"/>
    <button name="button" pos="600,1184" size="150,150"/>
    <list name="list" pos="0,400" size="750,600" item="Row" count="30"/>
  </component>
  <rect name="Row" h="100"/>
</package>)";

class Player : public Application, public Owner {
public:
    explicit Player(bool& finished) : finished(finished) {}

    void Start() override {
        gui::Packages::I().AddXml("t", screenXml);
        screen = gui::Root::I().AddChild(gui::Create("t", "Screen"));
        screen->Child("button")->OnClick(this, [this] { ++clicks; });
        Input::I().received.Connect(
            this, [this](const InputEvent& event) { presses += event.type == InputEvent::Type::PointerDown; });
        Frame::I().draw.Connect(this, [this](DrawList& list) { pixelScale = list.PixelScale(); });
        Frame::I().resumed.Connect(this, [this](double seconds) { absences.push_back(seconds); });
        StartRoutine(this, Play());
    }
    void Update(float) override { backs += Input::I().KeyPressed(Key::Escape); }

private:
    // The game runs on meanwhile, and for a few frames more, so that all the events have arrived.
    static Routine Do(const char* commands) {
        const std::string line = fmt::format("xdotool search --name '^Under test$' {}", commands);
        auto status = std::async(std::launch::async, std::system, line.c_str());
        while (status.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame{};
        EXPECT_EQ(status.get(), 0) << commands;
        for (int i = 0; i < 10; ++i) co_await NextFrame{};
    }

    Routine Play() {
        co_await Do("windowfocus");
        EXPECT_NEAR(pixelScale * ScreenSize.y, 750, 50) << "it opens to fit a desktop 800 high";

        for (const char* size : {"windowsize 1200 40", "windowsize 3 790", "windowsize 1 1"}) co_await Do(size);

        // Half size, with bars of 200 on both sides.
        co_await Do("windowsize 775 667 windowmove 0 0");
        EXPECT_FLOAT_EQ(pixelScale, 0.5f);
        co_await Do("mousemove 540 630 click 1 click 3 mousemove 600 630 click 1");
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(presses, 1) << "neither the other button nor a bar counts";

        co_await Do("mousemove 380 350 click --repeat 2 --delay 10 5");
        co_await Seconds{1};
        EXPECT_EQ(screen->Child<gui::List>("list")->ScrollPosition(), 240);

        const auto* field = screen->Child<gui::TextInput>("field");
        co_await Do("mousemove 380 30 click 1");
        co_await Do("key --window 0 H i x BackSpace space 7");
        EXPECT_EQ(field->GetText(), "Hi 7");
        co_await Do("key --window 0 ctrl+a ctrl+x ctrl+v ctrl+v Escape");
        EXPECT_EQ(field->GetText(), "Hi 7Hi 7");
        EXPECT_EQ(backs, 1);

        // The whole height of the screen, 800, and back to the half size, by either key, however often: there is no
        // window manager here to carry the request out, and the picture follows the size the window really has.
        co_await Do("key --window 0 F11");
        EXPECT_TRUE(Frame::I().fullScreen);
        EXPECT_NEAR(pixelScale * ScreenSize.y, 800, 1);
        co_await Do("key --window 0 alt+Return");
        EXPECT_FALSE(Frame::I().fullScreen);
        EXPECT_EQ(backs, 1);
        EXPECT_FLOAT_EQ(pixelScale, 0.5f);
        for (const char* keys : {"F11", "alt+Return"}) {
            for (const bool full : {true, false}) {
                co_await Do(fmt::format("key --window 0 {}", keys).c_str());
                EXPECT_EQ(Frame::I().fullScreen, full) << keys;
                EXPECT_NEAR(pixelScale * ScreenSize.y, full ? 800 : 667, 1) << keys;
            }
        }
        co_await Do("mousemove 540 630 click 1");
        EXPECT_EQ(clicks, 2) << "the button is where the picture shows it";

        // On a slow machine a single frame may have counted as an absence.
        absences.clear();
        co_await Do("search --maxdepth 0 --name '' windowfocus");
        EXPECT_THAT(absences, testing::IsEmpty()) << "losing the focus is no pause";
        co_await Do("windowunmap --sync sleep 2 windowmap");
        EXPECT_THAT(absences, testing::ElementsAre(testing::Gt(1)));

        finished = true;
        std::raise(SIGTERM);
    }

    bool& finished;
    gui::Component* screen = nullptr;
    int clicks = 0, presses = 0, backs = 0;
    float pixelScale = 0;
    std::vector<double> absences;
};

TEST(RealWindow, TakesAPlayersInputAtAnySizeAndEndsWhenTold) {
    bool finished = false;
    RunInWindow({"Under test"}, [&] { return std::make_unique<Player>(finished); });
    EXPECT_TRUE(finished);
}

}  // namespace
