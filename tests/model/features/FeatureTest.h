#pragma once

#include "core/TimeUtil.h"
#include "model/features/guide/CalcGuide.h"
#include "model/stage/CalcStage.h"
#include "playerdata/Comps.h"
#include "support/GameFixture.h"

using testing::_, testing::AllOf, testing::Each, testing::ElementsAre, testing::Field, testing::FieldsAre;
using testing::IsEmpty, testing::Not, testing::Optional, testing::PrintToString, testing::SizeIs;

// Most features live by the time of day, so their tests set the clock rather than play through the hours.
class FeatureTest : public GameFixture {
protected:
    // A time on 15 June 2026.
    static DateTime At(int hour, int minute = 0) { return DateTime(2026, 6, 15, hour, minute); }
    static void SetClock(DateTime time) { engine::WallClock::I().Simulate((time - TimeUtil::initTime).Ticks()); }

    void Begin(DateTime time) {
        SetClock(time);
        Login();
    }

    // The once-a-second tick, with no time passing.
    static void Tick() {
        PlayerUtil::I().UpdatePerSecond();
        Frame(0);
    }
    static void TickAt(DateTime time) {
        SetClock(time);
        Tick();
    }

    void ReachStage(int stage, int floor = 1) {
        Saved<CompStage>().UpdateStageData(stage, floor, false);
        calc.SetStage(0, stage, floor, false, 0, false);
        calc.Stage.UpdateStageStats(true);
        calc.StageChanged(stage);
        calc.Guide.TryForceFinishGuide();
    }

    // The payloads of an event that `act` raises.
    template <class Payload>
    std::vector<Payload> Raised(std::string_view event, auto act) {
        const auto& heard = Record<Payload>(event);
        act();
        BEventMgr::I().Update();
        return heard;
    }
};
