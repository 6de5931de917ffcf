#include "model/Calculation.h"
#include "tools/playtest/Benchmark.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

// Half a minute of battle under ten taps a second, every frame drawn. The saves fall inside it.
Timings MeasureBattle(Session& session, int stage) {
    constexpr engine::Vec2 tapPoint{375, 450};
    PlayScript(session, fmt::format("gm SkipStage {}\nwait 5", stage - Calculation::I().CurrentStage()));
    Timings timings;
    for (int frame = 0; frame < 1800; ++frame) {
        using Type = engine::InputEvent::Type;
        if (frame % 3 == 0) engine::Input::I().Post({frame % 6 == 0 ? Type::PointerDown : Type::PointerUp, tapPoint});
        timings.Measure([&] { session.StepDrawn(); });
    }
    return timings;
}

void Bench(const Arguments& arguments) {
    Session session(arguments);
    PlayScript(session, "flag CloseGuide\nrestart\ngm AddPet 140001");
    HireParty(session, 25, 400);
    PlayScript(session, "restart\nready\nclick MainUI/tabs/role\nwait 1");

    const Timings early = MeasureBattle(session, 50);
    const Timings late = MeasureBattle(session, 5000);
    Report("cpu_ms_p50", std::max(early.Percentile(0.5), late.Percentile(0.5)));
    Report("cpu_ms_p99", std::max(early.Percentile(0.99), late.Percentile(0.99)));
    Report("late_over_early", late.Percentile(0.5) / early.Percentile(0.5));

    const engine::DrawList& frame = session.StepDrawn();
    const double renderTime = RenderTime(session.Display(), frame);
    Report("draw_calls", session.Display().DrawCalls());
    Report("overdraw", frame.Overdraw());
    Report("frame_over_fill", renderTime / FillTime(session.Display()));
    if (const std::string& file = arguments.Text("--shot"); !file.empty()) session.Shot(file);
}

const Register<Verb> bench({"bench",
                            "Times a busy battle with the party page open, early and late in the tower",
                            {{"--shot", "Where to save a picture of the last frame"}},
                            Bench});

}  // namespace

}  // namespace playtest
