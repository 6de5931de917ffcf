/*
 * Runs the engine's frame loop, input and audio as a game would and checks what comes out. The
 * tests work on the engine's singletons: they post events or make calls, step frames, and then
 * read the state or the drawn picture. Exhibit is a small application that the showcase tests
 * build through a factory, and its sound count lives in the test so that it outlasts any one
 * Exhibit. Speakers takes the place of the sound device and records the calls that reach it.
 */
#include <gmock/gmock.h>

#include "engine/Resources.h"
#include "engine/base/Files.h"
#include "engine/frame/Frame.h"
#include "engine/frame/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/NodeTweens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trail.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/TextLayout.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "support/Screenshot.h"

namespace {

using namespace engine;
using namespace std::string_literals;
using enum InputEvent::Type;

// A tenth of a second of buzzing, as a resource path.
std::string Buzz() {
    const std::string path = testing::TempDir() + "downspire-buzz";
    // The s suffix keeps the zero bytes, where a plain literal would end at the first one. The
    // header has its lengths written in, so another number of samples in the loop below needs
    // another header.
    std::string wave = "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x20\3\0\0"s;
    // The value climbs from 96 to 158 in steps of 2 and drops back every 32 samples, which makes
    // the buzz.
    for (int i = 0; i < 800; ++i) wave += static_cast<char>(96 + i % 32 * 2);
    WriteFileAtomically(path + ".wav", wave);
    // The path goes back without ".wav", which is how the audio calls here are given it.
    return path;
}

// A little of everything. To watch it in a real window:
//     SDL_VIDEODRIVER=x11 DOWNSPIRE_WATCH=30 test_engine --gtest_filter='Showcase.*Window'
class Exhibit : public Application, public Owner {
public:
    explicit Exhibit(int& sounds) : sounds(sounds) {}

    void Start() override {
        auto* figure = Scene::I().Root().Add<Skeleton>("hero/pip");
        figure->position = {2, -1};
        figure->scale = {2, 2};
        figure->Play("idle", true);
        MoveTo(figure, {-2, -1}, 1).SetEase(Ease::InOutSine).SetLoops(-1, true);

        auto* trail = Scene::I().Root().Add<Trail>(TrailStyle{.startColor = Color::Rgb(0xffd95a), .headSize = 0.7f});
        // t runs from 0 to 1, so each loop is one whole turn around (0, -4.5) and ends where the
        // next begins.
        Animate(trail, 1, [trail](float t) {
            trail->position = Vec2{0, -4.5f} + UnitVector(360 * t) * 1.5f;
        }).SetLoops(-1);

        Audio::I().soundStarted.Connect(this, [this] { ++sounds; });
        Audio::I().PlayMusic(Buzz());
        // The capture calls Buzz() once, when the timer is set, so the file is not written again
        // at every tick.
        Every(this, 0.1f, [path = Buzz()] { Audio::I().PlaySound(path); });
        Frame::I().draw.Connect(this, &Exhibit::DrawWords);
        // Added last, yet drawn behind the rest, because nodes with a larger z are drawn first.
        Scene::I().Root().Add<Backdrop>()->position.z = 10;
    }

private:
    struct Backdrop : Node {
        Backdrop() { drawable = true; }
        void Draw(DrawList& list) override { list.FillRect(Rect::Around({}, {7.5f, 13.34f}), Color::Rgb(0x3d4f73)); }
    };

    // Positions here are in a view 750 wide: text 650 wide placed at x 50 leaves 50 on either
    // side.
    void DrawWords(DrawList& list) {
        const Color ink = Color::Rgb(0x1d1430);
        const TextStyle title{LoadFont("font/LuckiestGuy-Regular"), 64, White, 5, ink, {0, 4}, ink};
        const TextStyle body{LoadFont("Quicksand:bold"), 24};
        const TextStyle gold{body.font, 24, Color::Rgb(0xffd95a), 2, ink};
        const TextOptions centred{.width = 650, .wrap = true, .align = TextAlign::Center};
        TextLayout("Stage 24 第二十四关\n¡18.6K! ∞ →", title, centred).Draw(list, {50, 40});

        const TextRun runs[] = {
            {"Tap the monsters to win ", body},
            {"", body, &GlowPicture(), {28, 28}},
            {"1,250 gold", gold},
            {", and hire companions who fight while you are away. 点击怪物获得金币，雇佣伙伴。", body}};
        TextLayout(runs, centred).Draw(list, {50, 220});

        const Rect button{250, 330, 250, 80};
        // Set before the button is filled and cleared right after, so that it does not carry over
        // to the picture at the pointer.
        list.Shine(button);
        list.FillRect(button, Color::Rgb(0xf59a1e));
        list.Shine({});
        list.Draw(GlowPicture(), Rect::Around(Input::I().Pointer(), {40, 40}));
    }

    int& sounds;
};

TEST(Showcase, LooksTheSameInEveryLife) {
    int sounds = 0;
    FrameDriver driver([&] { return std::make_unique<Exhibit>(sounds); });
    auto play = [&](float pixelScale, const std::string& name) {
        DrawList list;
        for (int frame = 0; frame < 30; ++frame) {
            // Emptied for each frame, so the screenshot holds the last frame alone.
            list.Reset(pixelScale);
            driver.Step(1.f / 60, &list);
        }
        // Asked for after the last step, so the next play begins with a new Exhibit instead of
        // going on from this one.
        Frame::I().restartRequested = true;
        return Screenshot(list, name);
    };
    const Bitmap first = play(1, "showcase");
    // 30 steps of 1/60 s make half a second, in which the 0.1 s timer fires five times. The music
    // is not counted.
    EXPECT_EQ(sounds, 5);
    EXPECT_GT(std::ranges::count(first.pixels, Pixel{255, 255, 255, 255}), 5000) << "lettering";
    // The figure goes from x 2 to -2 in one second with a symmetrical ease, so after half a second
    // it stands at 0, which is 375 in a picture 750 wide.
    EXPECT_NE(first.At(375, 680), first.At(100, 680)) << "the figure is half way across";
    EXPECT_TRUE(play(1, "showcase-again").pixels == first.pixels);
    EXPECT_EQ(play(2, "showcase-dense").width, 1500);
}

TEST(Showcase, RunsInAWindow) {
    const char* watch = std::getenv("DOWNSPIRE_WATCH");
    int sounds = 0;
    RunInWindow({"Showcase"}, [&] {
        auto showcase = std::make_unique<Exhibit>(sounds);
        // By default the window stays for 0.3 s, long enough for the 0.1 s timer to play a sound.
        // A value that is not a number makes std::stof throw.
        After(showcase.get(), watch ? std::stof(watch) : 0.3f, [] { Frame::I().quitRequested = true; });
        return showcase;
    });
    EXPECT_GT(sounds, 0);
}

TEST(Input, ATapWithinOneFrameIsNotLostAndTextNeedsAField) {
    Input& input = Input::I();
    Owner listener;
    std::string typed;
    input.received.Connect(&listener, [&](const InputEvent& event) { typed += event.text; });

    input.Post({PointerDown, {100, 200}});
    input.Post({PointerUp, {110, 190}});
    input.Post({.type = KeyDown, .key = Key::Escape});
    input.Post({.type = Text, .text = "lost"});
    StepFrame();
    // Pressed and released are both set for this one frame, while held tells the state after the
    // last event.
    EXPECT_TRUE(input.PointerPressed() && input.PointerReleased() && !input.PointerHeld());
    EXPECT_EQ(input.PointerDelta(), (Vec2{10, -10}));
    EXPECT_TRUE(input.KeyPressed(*ParseKey("Back")));

    input.StartTextInput({});
    // A repeated key down is not a new press, so KeyPressed stays false for it.
    input.Post({.type = KeyDown, .key = Key::Escape, .repeat = true});
    input.Post({.type = Text, .text = "塔"});
    StepFrame();
    EXPECT_FALSE(input.PointerPressed() || input.KeyPressed(Key::Escape));
    // The earlier "lost" was dropped, not kept until a field opened.
    EXPECT_EQ(typed, "塔");
}

TEST(Input, F11AndAltEnterSwitchFullScreenAndTheGameNeverHearsThem) {
    struct Case {
        InputEvent event;
        bool switches, heard;
    };
    const Case cases[] = {
        {{.type = KeyDown, .key = Key::F11}, true, false},
        {{.type = KeyDown, .key = Key::F11, .control = true}, true, false},
        {{.type = KeyDown, .key = Key::F11, .repeat = true}, false, false},
        {{.type = KeyUp, .key = Key::F11}, false, false},
        {{.type = KeyDown, .key = Key::Enter, .alt = true}, true, false},
        {{.type = KeyUp, .key = Key::Enter, .alt = true}, false, false},
        {{.type = KeyDown, .key = Key::Enter}, false, true},
        {{.type = KeyDown, .key = Key::A, .alt = true}, false, true},
    };
    Owner listener;
    int heard = 0;
    Input::I().received.Connect(&listener, [&](const InputEvent&) { ++heard; });
    // Full screen carries over from row to row, so each row is compared with the state just before
    // it.
    for (const Case& given : cases) {
        const bool before = Frame::I().fullScreen;
        heard = 0;
        Input::I().Post(given.event);
        StepFrame();
        EXPECT_EQ(Frame::I().fullScreen != before, given.switches) << EnumName(given.event.key);
        // heard is a count, so an event delivered twice fails as well.
        EXPECT_EQ(heard, given.heard) << EnumName(given.event.key);
        EXPECT_EQ(Input::I().KeyPressed(given.event.key), given.heard && given.event.type == KeyDown);
    }
}

struct Speakers : AudioDevice {
    void PlayMusic(const std::filesystem::path&, bool) override { ++tracks; }
    void StopMusic() override {}
    void SetMusicPaused(bool paused) override { musicPaused = paused; }
    void SetMusicVolume(float) override {}
    void PlaySound(const std::filesystem::path&, float volume, SoundGroup) override { volumes.push_back(volume); }
    void SetEffectsPaused(bool paused) override { effectsPaused = paused; }

    int tracks = 0;
    bool musicPaused = false, effectsPaused = false;
    std::vector<float> volumes;
};

TEST(Audio, ComingBackFromAPauseKeepsWhatThePlayerSwitchedOff) {
    Speakers speakers;
    // speakers is declared before the driver and so destroyed after it, which keeps the attached
    // pointer valid while the driver lives.
    FrameDriver driver([] { return std::make_unique<Application>(); }, [&] { Audio::I().Attach(&speakers); });
    Audio& audio = Audio::I();
    EXPECT_FALSE(audio.PlaySound("no/such"));
    audio.PlayMusic(Buzz());
    // This pause of the effects is separate from the driver's: resuming must bring the music back
    // without starting the track again, and must leave the effects paused.
    audio.PauseSounds();

    driver.Pause();
    EXPECT_TRUE(speakers.musicPaused);
    driver.Resume(60);
    EXPECT_FALSE(speakers.musicPaused);
    EXPECT_TRUE(speakers.effectsPaused);
    EXPECT_EQ(speakers.tracks, 1);

    audio.SetInterfaceVolume(0.5f);
    audio.PlaySound(Buzz());
    audio.PlayInterfaceSound(Buzz(), 0.5f);
    // The paused effect never reaches the device, nor does the missing sound above. The interface
    // sound does, at 0.5 * 0.5 = 0.25.
    EXPECT_THAT(speakers.volumes, testing::ElementsAre(0.25f));
}

}  // namespace
