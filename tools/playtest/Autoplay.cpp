#include <unistd.h>

#include <chrono>
#include <fstream>

#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "model/stage/CalcStage.h"
#include "tools/playtest/Autoplayer.h"
#include "tools/playtest/GameCommands.h"

namespace playtest {

namespace {

// Even against a wall the party keeps clearing the floor before the boss.
constexpr double stallSeconds = 600;

double ResidentMegabytes() {
    long size = 0, pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return double(pages) * double(getpagesize()) / (1 << 20);
}

// When something first became true.
struct Milestone {
    double minutes = -1;
    void Note(bool reached, const Session& session) {
        if (reached && minutes < 0) minutes = session.SecondsPlayed() / 60;
    }
};

void Autoplay(const Arguments& arguments) {
    const auto start = std::chrono::steady_clock::now();
    Session session(arguments);
    WaitUntilReady(session);
    Autoplayer player(session);
    Calculation& game = Calculation::I();

    Milestone companion, stage20, artifact;
    int seconds = 0, stalls = 0, floor = 0;
    double floorSeconds = 0, firstHourMegabytes = 0;
    for (double nextReport = 0; session.SecondsPlayed() < arguments.Number("--hours") * 3600;) {
        player.PlayOneSecond();
        // A frame now and then is really drawn, so that the memory measured includes the pictures.
        if (++seconds % 30 == 0) session.Display().Render(session.StepDrawn());
        const double now = session.SecondsPlayed();
        companion.Note(game.GetUnlockedHeroCount() > 0, session);
        stage20.Note(game.CurrentStage() >= 20, session);
        artifact.Note(game.OwnArtifactCount() > 0, session);
        if (now >= 3600 && firstHourMegabytes == 0) firstHourMegabytes = ResidentMegabytes();

        if (std::exchange(floor, game.Stage.currentFloorFlag) != game.Stage.currentFloorFlag) floorSeconds = now;
        if (now - floorSeconds > stallSeconds) {
            engine::LogError("stalled on stage {}, floor {}, since minute {:.0f}", game.CurrentStage(),
                             game.CurrentFloor(), floorSeconds / 60);
            if (const std::string& file = arguments.Text("--stall-shot"); ++stalls == 1 && !file.empty())
                session.Shot(file);
            floorSeconds = now;
        }
        if (const double every = arguments.Number("--every") * 60; every > 0 && now >= nextReport) {
            fmt::print("minute={:.0f} stage={} party={} dps={} tap={} artifacts={} megabytes={:.1f}\n", now / 60,
                       game.CurrentStage(), game.GetUnlockedHeroCount(), game.CurrentHeroTotalDps().MinifyFormat(),
                       game.CurrentPlayerDamage().MinifyFormat(), game.OwnArtifactCount(), ResidentMegabytes());
            nextReport += every;
        }
    }

    std::string runs;
    for (const auto& run : player.FinishedRuns())
        runs += fmt::format("{}{}@{:.0f}", runs.empty() ? "" : ",", run.stage, run.endSeconds / 60);
    Report("stage", game.HistoryStage());
    Report("revives", game.ReviveNum());
    Report("runs", runs);
    Report("stalls", stalls);
    Report("minutes_to_companion", companion.minutes);
    Report("minutes_to_stage_20", stage20.minutes);
    Report("minutes_to_revive", artifact.minutes);
    Report("speed",
           session.SecondsPlayed() / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    Report("rss_growth_percent", firstHourMegabytes > 0 ? 100 * (ResidentMegabytes() / firstHourMegabytes - 1) : 0.0);
}

const Register<Verb> autoplay({"autoplay",
                               "Lets a sensible player play a new game",
                               {{"--hours", "For how long, in game time", "1"},
                                {"--every", "Print the state of play every so many minutes", "0"},
                                {"--stall-shot", "Where to save a picture of the first stall"}},
                               Autoplay});

}  // namespace

}  // namespace playtest
