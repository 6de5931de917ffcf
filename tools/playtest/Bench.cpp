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

void Muster(Session& session, int companions, int levels) {
    PlayScript(session, "flag CloseGuide\nrestart\ngm AddPet 140001");
    HireParty(session, companions, levels);
    PlayScript(session, "reopen\nclick MainUI/tabs/role\nclick MainUI/bottom/role_node/list_type/party");
}

// The two ends of the tower are compared on the same work: a party too weak for either hammers at one monster.
double LateOverEarly(Arguments arguments) {
    arguments.dataFolder /= "weak";
    std::filesystem::create_directories(arguments.dataFolder);
    Session session(arguments);
    Muster(session, 6, 80);
    const double early = MeasureBattle(session, 50).Percentile(0.5);
    return MeasureBattle(session, 5000).Percentile(0.5) / early;
}

void Bench(const Arguments& arguments) {
    Report("late_over_early", LateOverEarly(arguments));

    // The whole party, first killing as fast as it walks and then all striking at once. The dearer of the two counts.
    Session session(arguments);
    Muster(session, 25, 400);
    const Timings descent = MeasureBattle(session, 120), siege = MeasureBattle(session, 5000);
    Report("cpu_ms_p50", std::max(descent.Percentile(0.5), siege.Percentile(0.5)));
    Report("cpu_ms_p99", std::max(descent.Percentile(0.99), siege.Percentile(0.99)));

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
