/*
 * Moves the game frame by frame on a simulated clock and feeds it input. Whatever passes game time
 * ends in Advance, which moves the wall clock first and then steps the driver. Input goes through
 * Send, which posts one event and plays one frame. The session holds its own copy of the clock,
 * from which Prepare sets up each new life.
 */
#include "tools/playtest/Session.h"

#include <chrono>

#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"

namespace playtest {

using engine::Vec2;
using engine::WallClock;
using EventType = engine::InputEvent::Type;

namespace {

// Every session begins on the same Monday morning, so that a script meets the same calendar whenever it is run.
int64_t OpeningTicks() {
    using namespace std::chrono;
    const seconds sinceEpoch = (sys_days(2027y / January / 4) + 9h).time_since_epoch();
    return sinceEpoch.count() * WallClock::ticksPerSecond;
}

// Rounds to the nearest frame. The float frameSeconds is a little over 1/60, so 0.4 seconds comes
// to just under 24 frames, which truncation would make 23.
int64_t FramesIn(double seconds) { return std::llround(seconds / Session::frameSeconds); }

}  // namespace

// Of several registered games the first by name is played, since Register keeps them sorted. The
// driver is the last member, so all that its callbacks read is built before it.
Session::Session(const Arguments& given)
    : arguments(given),
      game(Register<Game>::All().empty() ? nullptr : &Register<Game>::All().front()),
      clock(given.startTicks ? given.startTicks : OpeningTicks()),
      driver([this] { return game ? game->create(arguments) : std::make_unique<engine::Application>(); },
             [this] { Prepare(); }) {}

void Session::Prepare() {
    WallClock::I().Simulate(clock);
    // Each life gets its own seed, yet a rerun gets the same ones: from seed 7 the first life has
    // 7 and the second 4294967303.
    engine::Random::I().Seed(arguments.seed + (lives++ << 32));
}

void Session::Advance(engine::DrawList* drawInto) {
    WallClock::I().Advance(frameSeconds);
    // Copied before the driver steps, because a life that begins during the step takes its time
    // from this copy.
    clock = WallClock::I().UnixTicks();
    ++frames;
    if (!timesFrames) return driver.Step(frameSeconds, drawInto);
    // The new life is made before the frame is timed, so that its loading is not taken for a stall.
    if (engine::Frame::I().restartRequested) driver.Restart();
    const bool loaded = !Loading();
    const double waitedBefore = waitedForProcessor.Seconds();
    const auto start = std::chrono::steady_clock::now();
    driver.Step(frameSeconds, drawInto);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    // Both figures are in seconds: a frame that took 0.030, of which 0.012 went on waiting for the
    // processor, counts as 18 ms.
    const double own = took.count() - (waitedForProcessor.Seconds() - waitedBefore);
    if (loaded && !Loading()) longestFrameMs = std::max(longestFrameMs, own * 1000);
}

void Session::Step() { Advance(nullptr); }

// The list belongs to the session and is overwritten by the next StepDrawn or Photograph.
const engine::DrawList& Session::StepDrawn() {
    list.Reset();
    Advance(&list);
    return list;
}

void Session::Wait(double seconds) {
    for (int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

// The condition is tested before the first frame and again after the last, so 0 seconds tests it
// once and plays nothing.
bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Session::Send(engine::InputEvent event) {
    engine::Input::I().Post(std::move(event));
    Step();
}

void Session::Press(Vec2 at) { Send({EventType::PointerDown, at}); }
void Session::MoveTo(Vec2 to) { Send({EventType::PointerMove, to}); }
void Session::Release() { Send({EventType::PointerUp, engine::Input::I().Pointer()}); }
void Session::Tap(Vec2 at) { Hold(at, 0); }

void Session::Hold(Vec2 at, double seconds) {
    Press(at);
    Wait(seconds);
    Release();
}

// At least one move is sent, so a drag of 0 seconds still reaches its end and never divides by
// zero. The default 0.25 seconds makes 15 moves, 17 frames with the press and the release.
void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    const int64_t steps = std::max<int64_t>(1, FramesIn(seconds));
    Press(from);
    for (int64_t i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

void Session::Wheel(Vec2 at, float notches) {
    MoveTo(at);
    Send({.type = EventType::Wheel, .position = at, .wheel = {0, notches}});
}

void Session::PressKey(engine::InputEvent press) {
    press.type = EventType::KeyDown;
    Send(press);
    press.type = EventType::KeyUp;
    Send(std::move(press));
}

void Session::Type(std::string text) { Send({.type = EventType::Text, .text = std::move(text)}); }

// The wall clock jumps while the driver is paused, and `frames` grows only by the closing step, so
// an hour away adds one frame to SecondsPlayed.
void Session::Away(double seconds) {
    driver.Pause();
    WallClock::I().Advance(seconds);
    driver.Resume(seconds);
    Step();
}

void Session::Restart() {
    engine::Frame::I().restartRequested = true;
    Step();
}

// Made at the first picture, so a run without any never sets up a display.
engine::OffscreenDisplay& Session::Display() { return display ? *display : display.emplace(); }

void Session::Shot(const std::filesystem::path& file) {
    Display().Render(StepDrawn());
    SavePng(file, Display().Pixels());
}

void Session::Photograph(const std::filesystem::path& file) {
    list.Reset();
    engine::DrawFrame(list);
    Display().Render(list);
    SavePng(file, Display().Pixels());
}

void Session::ReportState() const {
    if (game && game->report) game->report();
}

void SavePng(const std::filesystem::path& file, const engine::Bitmap& bitmap) {
    if (!engine::WritePng(file, bitmap)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace playtest
