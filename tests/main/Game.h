/*
 * Runs a whole MainLoop inside a test, frame by frame on simulated time, over a data folder named
 * after the process id. Start builds the loop, Wait moves the wall clock and the driver together,
 * and Enter uses both to reach the main screen.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include "app/Screen.h"
#include "engine/base/WallClock.h"
#include "engine/frame/FrameDriver.h"
#include "main/MainLoop.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompRecord.h"

// The whole game, as the release build starts it.
class Game : public testing::Test, public engine::Owner {
protected:
    ~Game() override {
        // The game is torn down before its folder is deleted beneath it.
        driver.reset();
        std::filesystem::remove_all(folder);
    }

    void Start() {
        // A second Start ends the running game before the next one opens the same folder, whose
        // files are kept.
        driver.reset();
        driver.emplace(
            [this] { return std::make_unique<MainLoop>(GameOptions{.dataFolder = folder, .simulated = true}); },
            [] { engine::WallClock::I().Simulate(1'799'000'000 * engine::WallClock::ticksPerSecond); });
        BLocalization::SetLanguage(1);
    }
    void Wait(double seconds) {
        // Whole frames only, rounded up: Wait(0.1) takes 6 steps, Wait(frame) one.
        for (; seconds > 0; seconds -= frame) {
            engine::WallClock::I().Advance(frame);
            driver->Step(frame);
        }
    }
    // As a player who has tapped before, and so sees no comic.
    void Enter() {
        Start();
        Wait(0.3);
        ASSERT_TRUE(PlayerUtil::I().HasUser());
        PlayerUtil::I().GetComp<CompRecord>()->ClickCount = 1;
        Wait(2);
    }
    static std::string TextIn(UIId id, std::string_view child) {
        const UIWindow* window = UIManager::I().GetShownUI(id);
        return window ? window->Child<gui::Text>(child)->GetText() : "";
    }

    static constexpr float frame = 1.f / 60;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("downspire-main-" + std::to_string(getpid()));
    std::optional<engine::FrameDriver> driver;
};
