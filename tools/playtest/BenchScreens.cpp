#include "tools/playtest/Benchmark.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

struct Screen {
    std::string_view name;
    std::string_view script;  // from a veteran's main screen to the screen, at rest
};

// Where a player of some weeks leaves the game open: the battle alone, the party page, the daily tasks.
constexpr Screen screens[] = {
    {"main", ""},
    {"party", "click MainUI/tabs/role\nclick MainUI/bottom/role_node/list_type/party"},
    {"daily", "click MainUI/left/tasks\nclick DailyTaskPop/tab_daily"},
};

// What a frame that nobody draws costs on each screen, the battle going on beneath: the update alone, in
// microseconds: the median, the mean (the rare dear frame included) and the 90th percentile. Each screen is played in a
// life of its own, from the same save.
void BenchScreens(const Arguments& arguments) {
    const int frames = std::max(1, static_cast<int>(arguments.Number("--frames")));
    for (const Screen& screen : screens) {
        Arguments own = arguments;
        own.dataFolder /= screen.name;
        std::filesystem::create_directories(own.dataFolder);
        Session session(own);
        PlayScript(session, fmt::format("veteran\n{}\nwait 3", screen.script), screen.name);
        Timings timings;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) timings.Measure([&] { session.Step(); });
        const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
        Report(fmt::format("update_us_{}", screen.name), 1000 * timings.Percentile(0.5));
        Report(fmt::format("update_us_{}_mean", screen.name), took.count() / frames);
        Report(fmt::format("update_us_{}_p90", screen.name), 1000 * timings.Percentile(0.9));
    }
}

const Register<Verb> benchScreens(
    {"bench-screens",
     "Times the update of a frame on the main screen, the party page and the daily tasks, in microseconds",
     {{"--frames", "How many frames to time on each", "3600"}},
     BenchScreens});

}  // namespace

}  // namespace playtest
