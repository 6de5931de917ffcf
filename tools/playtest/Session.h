#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/frame/FrameDriver.h"
#include "engine/frame/OffscreenDisplay.h"
#include "engine/input/Input.h"
#include "platform/ProcessorWait.h"
#include "tools/playtest/Verb.h"

namespace playtest {

// What a session plays. Register one; with none, the engine runs empty.
struct Game {
    std::string name;
    // Called for every life, after the clock and chance are set.
    std::function<std::unique_ptr<engine::Application>(const Arguments&)> create;
    // Reports how things stand at the end of a script.
    std::function<void()> report;
    // True while a life is still loading, before the player can do anything.
    std::function<bool()> loading;
};

// The game on a simulated clock, and a player's hands. Frames are a sixtieth of a second, and are drawn only on
// request.
class Session {
public:
    static constexpr float frameSeconds = 1.f / 60;

    explicit Session(const Arguments& arguments);

    void Step();
    // One frame, with its draw list.
    const engine::DrawList& StepDrawn();
    void Wait(double seconds);
    // False if the condition has not come true in that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    // Game time since the session began, absences not counted.
    double SecondsPlayed() const { return static_cast<double>(frames) * frameSeconds; }
    // The wall clock as the game sees it, in its ticks.
    int64_t Clock() const { return clock; }
    // Times every frame from now on. Asking the system what else it ran costs a good share of a frame that nobody
    // draws, so only a script pays for it.
    void TimeFrames() { timesFrames = true; }
    // The longest that one frame of play has taken since the last call, in milliseconds on the machine's own clock,
    // less the time that the machine ran other work meanwhile. A frame that makes a life, or one while the game is
    // loading, is not counted: only a stall of play is.
    double TakeLongestFrame() { return std::exchange(longestFrameMs, 0.0); }
    bool Loading() const { return game && game->loading && game->loading(); }

    // Each takes as many frames as the game needs to notice it.
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 to);
    void Release();
    void Tap(engine::Vec2 at);
    void Hold(engine::Vec2 at, double seconds);
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.25);
    // The pointer moves there with no button held, and the wheel turns; notches above 0 turn it away from the player.
    void Wheel(engine::Vec2 at, float notches);
    void PressKey(engine::Key key) { PressKey({.type = engine::InputEvent::Type::KeyDown, .key = key}); }
    // Down and up again, with the modifiers of `press`.
    void PressKey(engine::InputEvent press);
    void Type(std::string text);

    // As if the window were minimised for that long.
    void Away(double seconds);
    // As if the program were closed and opened again.
    void Restart();

    // Draws one more frame and saves it.
    void Shot(const std::filesystem::path& file);
    // Draws the screen as it stands and saves it, moving no time, so that a run with pictures is the run without.
    void Photograph(const std::filesystem::path& file);
    engine::OffscreenDisplay& Display();

    void ReportState() const;

private:
    void Prepare();
    void Advance(engine::DrawList* drawInto);
    void Send(engine::InputEvent event);

    Arguments arguments;
    const Game* game;
    int64_t clock;  // carried from one life to the next
    int64_t frames = 0;
    bool timesFrames = false;
    double longestFrameMs = 0;
    platform::ProcessorWait waitedForProcessor;
    uint64_t lives = 0;
    engine::DrawList list;
    std::optional<engine::OffscreenDisplay> display;
    engine::FrameDriver driver;
};

// Throws std::runtime_error if the file cannot be written.
void SavePng(const std::filesystem::path& file, const engine::Bitmap& bitmap);

}  // namespace playtest
