#pragma once

#include <gmock/gmock.h>

#include <any>
#include <deque>
#include <vector>

#include "config/CalcUtil.h"
#include "core/BEventMgr.h"
#include "engine/base/Random.h"
#include "engine/base/WallClock.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "support/FixtureTables.h"

inline void PrintTo(const BigNumber& number, std::ostream* out) { *out << number.ToString(); }

// Equal to nine digits, however large.
MATCHER_P(IsAbout, expected, "is about " + BigNumber(expected).ToString()) {
    *result_listener << "it is " << BigNumber(arg).ToString();
    const BigNumber wanted(expected);
    return wanted == 0 ? BigNumber(arg) == 0 : std::abs((BigNumber(arg) / wanted).ToDouble() - 1) < 1e-9;
}

// The rules without a battle or a screen: the fixture tables, a simulated clock that starts at noon, and floors that
// hold only plain monsters. A test changes tables with Rows<T> and then calls Login.
class GameFixture : public testing::Test {
protected:
    GameFixture() {
        constexpr int64_t Noon = 1'781'524'800;  // 15 June 2026
        engine::WallClock::I().Simulate(Noon * engine::WallClock::ticksPerSecond);
        fixture::LoadTables();
        CalcUtil& tuning = CalcUtil::I();
        tuning.ChestBoxChance = tuning.SkipStageChance = tuning.MpMonsterChance = tuning.Gold10xChance = 0;
    }

    // Logs in from what is stored and starts the ticks.
    void Login() {
        PlayerUtil::I().LoginUser("");
        calc.EnterScene();
    }

    // Saves, and logs in again. After a change to Saved<T>(), this is how the model gets to see it.
    void Reload() {
        PlayerUtil::I().LogoutUser();
        Login();
    }

    template <class Comp>
    static Comp& Saved() {
        return *PlayerUtil::I().GetComp<Comp>();
    }

    // One frame of the rules. What it raised has been delivered when this returns.
    static void Frame(float seconds = 1.f / 60) {
        engine::WallClock::I().Advance(seconds);
        engine::Time::I().Advance(seconds);
        engine::Input::I().BeginFrame();
        PlayerUtil::I().Update(seconds);
        BEventMgr::I().Update();
    }

    // Frames of an eighth of a second, which add up without rounding.
    static void Play(double seconds) {
        for (; seconds > 0; seconds -= 0.125) Frame(0.125f);
    }

    // The player sets the device's clock.
    static void JumpClock(double seconds) {
        engine::WallClock::I().Advance(seconds);
        PlayerUtil::I().OnUserChangeTime(seconds);
    }

    // The payloads of an event, as they are delivered from now on. Earlier events are flushed first.
    template <class Payload = std::any>
    const std::vector<Payload>& Record(std::string_view event) {
        BEventMgr::I().Update();
        const auto heard = std::make_shared<std::vector<Payload>>();
        BEventMgr::I().addEvent(event, &listeners.emplace_back(),
                                [heard](const Payload& payload) { heard->push_back(payload); });
        return *heard;
    }

    Calculation& calc = Calculation::I();

private:
    std::deque<engine::Owner> listeners;
};
