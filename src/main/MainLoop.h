#pragma once

#include "core/DateTime.h"
#include "engine/base/Owner.h"
#include "engine/frame/FrameDriver.h"
#include "main/GameOptions.h"

// The game as the engine runs it: it sets everything up, opens the loading window, and gives the events, the rules, the
// windows and the network their turn in each frame. The battle ticks by itself.
class MainLoop : public engine::Application, public engine::Owner {
public:
    explicit MainLoop(GameOptions options) : options(std::move(options)) {}

    void Start() override;
    void Update(float dt) override;
    void Stop() override;

private:
    void StartInterface();
    void TimeCheck();
    void OnAppResume(double seconds);
    void KeepFullScreen();

    GameOptions options;
    DateTime LastTickTime;
    bool fullScreen = false;  // as last kept in the preferences
};
