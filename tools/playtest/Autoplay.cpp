#include <fmt/ranges.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <ranges>

#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "model/features/guide/CalcGuide.h"
#include "model/stage/CalcStage.h"
#include "tools/playtest/Autoplayer.h"
#include "tools/playtest/Figures.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/Syllabus.h"

namespace playtest {

namespace {

double ResidentMegabytes() {
    long size = 0, pages = 0;
    std::ifstream("/proc/self/statm") >> size >> pages;
    return double(pages) * double(getpagesize()) / (1 << 20);
}

// What a run leaves in the save's folder for the next run on it: the time played and the clock, the milestones, and
// what the pupil learnt and saw. A line a word, or several.
class Record {
public:
    explicit Record(std::filesystem::path file) : file(std::move(file)) {
        std::ifstream in(this->file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }

    const std::vector<std::string>& Lines() const { return lines; }
    // The number after `name`, or `otherwise`.
    double Number(std::string_view name, double otherwise) const {
        for (const std::string& line : lines) {
            if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ' ')
                return ParseNumber(std::string_view(line).substr(name.size() + 1));
        }
        return otherwise;
    }

    void Write(const std::vector<std::string>& written) const {
        std::ofstream out(file);
        for (const std::string& line : written) out << line << '\n';
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }

private:
    std::filesystem::path file;
    std::vector<std::string> lines;
};

// When something first became true, in minutes played on the save, earlier runs included.
struct Milestone {
    std::string name;
    double minutes = -1;
    void Note(bool reached, double secondsPlayed) {
        if (reached && minutes < 0) minutes = secondsPlayed / 60;
    }
};

// The names of an enum's values, None apart, that pass the test.
template <class Enum>
std::vector<std::string_view> Names(auto test) {
    std::vector<std::string_view> names;
    for (const auto& entry : engine::EnumEntries<Enum>()) {
        if (entry.value != Enum::None && test(entry.value)) names.push_back(entry.name);
    }
    return names;
}

// A step or a function is asked for only once the game had a reason to show it; those it never had are named. A step
// that the table ended where the game gives up on it is named apart, and asked for no more.
// A step still open when the run ends, its pointers up or its lesson underway, is neither taken nor missed.
void ReportTutorial(Figures& figures, const Pupil& pupil, const Syllabus& syllabus, bool required) {
    const auto open = [&](GuideType step) {
        return (!Calculation::I().IsGuideFinished(step) && Calculation::I().Guide.HasGuide(step)) ||
               pupil.StepUnderway() == step;
    };
    const auto missed = [&](GuideType step) {
        return !pupil.StepsTaken().contains(step) && !pupil.StepsForced().contains(step) &&
               !pupil.StepsBefore().contains(step) && !open(step);
    };
    const auto closed = [](FuncType function) { return !Calculation::I().CheckFuncOpen(function); };
    const auto left = Names<GuideType>([&](GuideType step) { return missed(step) && syllabus.StepDue(step); });
    const auto locked =
        Names<FuncType>([&](FuncType function) { return closed(function) && syllabus.FunctionDue(function); });
    const auto list = [](const std::vector<std::string_view>& names) {
        return fmt::format("{}", fmt::join(names, ","));
    };
    figures.Report("tutorial_steps", pupil.StepsTaken().size());
    const auto slowest = pupil.Slowest();
    Report("tutorial_slowest", slowest ? engine::EnumName(slowest->first) : "");
    figures.Report("tutorial_slowest_minutes", slowest ? slowest->second.seconds / 60 : 0.0);
    figures.Report("tutorial_slowest_presses", slowest ? slowest->second.presses : 0);
    Report("tutorial_taken", list(Names<GuideType>([&](GuideType step) { return pupil.StepsTaken().contains(step); })));
    Report("tutorial_left", list(left));
    Report("tutorial_forced",
           list(Names<GuideType>([&](GuideType step) { return pupil.StepsForced().contains(step); })));
    Report("tutorial_open",
           list(Names<GuideType>([&](GuideType step) { return open(step) && syllabus.StepDue(step); })));
    Report("tutorial_before",
           list(Names<GuideType>([&](GuideType step) { return pupil.StepsBefore().contains(step); })));
    Report("tutorial_never_due",
           list(Names<GuideType>([&](GuideType step) { return missed(step) && !syllabus.StepDue(step); })));
    Report("functions_locked", list(locked));
    Report(
        "functions_never_due",
        list(Names<FuncType>([&](FuncType function) { return closed(function) && !syllabus.FunctionDue(function); })));
    if (!required) return;
    if (!left.empty())
        engine::LogError("{} not taken: {}",
                         left.size() == 1 ? "1 tutorial step was" : fmt::format("{} tutorial steps were", left.size()),
                         list(left));
    if (!locked.empty())
        engine::LogError("{} locked: {}",
                         locked.size() == 1 ? "1 function is" : fmt::format("{} functions are", locked.size()),
                         list(locked));
}

void Autoplay(const Arguments& given) {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<Bound> bounds = ParseBounds(given.Text("--hold"));
    // A run on a save that an earlier run left goes on from where that one ended, its clock and its count of time.
    const Record record(given.dataFolder / "autoplay.record");
    Arguments arguments = given;
    arguments.startTicks = static_cast<int64_t>(record.Number("clock", 0));
    const double playedBefore = record.Number("played", 0);
    Session session(arguments);
    WaitUntilReady(session);
    Autoplayer player(session);
    player.pupil.Recall(record.Lines());
    Syllabus syllabus;
    Calculation& game = Calculation::I();

    const std::filesystem::path album = arguments.Text("--album");
    const auto photograph = [&](std::string_view what) {
        if (!album.empty()) session.Photograph(album / fmt::format("{:07.1f}-{}.png", session.SecondsPlayed(), what));
    };
    if (!album.empty()) std::filesystem::create_directories(album);
    player.pupil.onSight = photograph;

    Milestone companion{"companion"}, stage20{"stage_20"}, artifact{"revive"}, escape{"escape"};
    for (Milestone* milestone : {&companion, &stage20, &artifact, &escape})
        milestone->minutes = record.Number("minutes_to_" + milestone->name, -1);
    int seconds = 0, stalls = 0, floor = 0, stage = 0, escapes = 0, escapeStage = 0;
    bool endless = false;
    double floorSeconds = 0, stageSeconds = 0, firstHourMegabytes = 0;
    for (double nextReport = 0; session.SecondsPlayed() < arguments.Number("--hours") * 3600;) {
        player.PlayOneSecond();
        syllabus.Note();
        // A frame now and then is really drawn, so that the memory measured includes the pictures.
        if (++seconds % 30 == 0) session.Display().Render(session.StepDrawn());
        const double now = session.SecondsPlayed(), played = playedBefore + now;
        companion.Note(game.GetUnlockedHeroCount() > 0, played);
        stage20.Note(game.CurrentStage() >= 20, played);
        artifact.Note(game.OwnArtifactCount() > 0, played);
        if (!std::exchange(endless, game.Stage.isEndless) && endless) {
            if (++escapes == 1) escapeStage = game.CurrentStage();
            escape.Note(true, played);
        }
        if (now >= 3600 && firstHourMegabytes == 0) firstHourMegabytes = ResidentMegabytes();

        const auto stall = [&](std::string_view where, double& since) {
            engine::LogError("stalled on stage {}{}, since minute {:.0f}", game.CurrentStage(), where, since / 60);
            if (const std::string& file = arguments.Text("--stall-shot"); ++stalls == 1 && !file.empty())
                session.Shot(file);
            since = now;
        };
        if (std::exchange(floor, game.Stage.currentFloorFlag) != game.Stage.currentFloorFlag) floorSeconds = now;
        if (now - floorSeconds > Patience::floorStallSeconds)
            stall(fmt::format(", floor {}", game.CurrentFloor()), floorSeconds);
        // The floors of a stage whose boss got away go round and round.
        if (std::exchange(stage, game.CurrentStage()) != game.CurrentStage()) stageSeconds = now;
        if (now - stageSeconds > Patience::stageStallSeconds) stall("", stageSeconds);
        if (const double every = arguments.Number("--every") * 60; every > 0 && now >= nextReport) {
            fmt::print("minute={:.0f} stage={} party={} dps={} tap={} artifacts={} megabytes={:.1f}\n", now / 60,
                       game.CurrentStage(), game.GetUnlockedHeroCount(), game.CurrentHeroTotalDps().MinifyFormat(),
                       game.CurrentPlayerDamage().MinifyFormat(), game.OwnArtifactCount(), ResidentMegabytes());
            photograph("battle");
            nextReport += every;
        }
    }

    Figures figures;
    std::string runs;
    for (const auto& run : player.FinishedRuns())
        runs += fmt::format("{}{}@{:.0f}", runs.empty() ? "" : ",", run.stage, run.endSeconds / 60);
    figures.Report("stage", game.HistoryStage());
    figures.Report("revives", game.ReviveNum());
    figures.Report("runs", runs);
    // A loop on a pointer, or a step that guides on and on, is a stall of the tutorial.
    figures.Report("stalls", stalls + std::ssize(player.pupil.Loops()) + std::ssize(player.pupil.Overlong()));
    figures.Report("defeats", player.Defeats());
    figures.Report("minutes_to_companion", companion.minutes);
    figures.Report("minutes_to_stage_20", stage20.minutes);
    figures.Report("minutes_to_revive", artifact.minutes);
    // A boss that gets away is a wall the party must farm past or revive at.
    figures.Report("escapes", escapes);
    figures.Report("minutes_to_escape", escape.minutes);
    figures.Report("stage_of_escape", escapeStage);
    ReportTutorial(figures, player.pupil, syllabus, arguments.Text("--require") == "tutorial");
    figures.Report("speed", session.SecondsPlayed() /
                                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    figures.Report("rss_growth_percent",
                   firstHourMegabytes > 0 ? 100 * (ResidentMegabytes() / firstHourMegabytes - 1) : 0.0);
    figures.Report("pointers_ignored", fmt::format("{}", fmt::join(player.pupil.Ignored(), ",")));
    figures.Report("tutorial_overlong", fmt::format("{}", fmt::join(player.pupil.Overlong(), ",")));
    figures.Report("pointers_looped", fmt::format("{}", fmt::join(player.pupil.Loops(), ",")));
    figures.Report("pointers_covering", fmt::format("{}", fmt::join(player.pupil.Covering(), ",")));
    figures.Hold(bounds);

    std::vector<std::string> lines = player.pupil.Memories();
    lines.push_back(fmt::format("clock {}", session.Clock()));
    lines.push_back(fmt::format("played {:.3f}", playedBefore + session.SecondsPlayed()));
    for (const Milestone* milestone : {&companion, &stage20, &artifact, &escape})
        lines.push_back(fmt::format("minutes_to_{} {}", milestone->name, milestone->minutes));
    record.Write(lines);
}

const Register<Verb> autoplay(
    {"autoplay",
     "Lets a sensible player play a new game",
     {{"--hours", "For how long, in game time", "1", {}, Span{0, 10000, false}},
      {"--hold", "Fail unless each figure holds, as in \"stage>=20 minutes_to_revive<=120\""},
      {"--every", "Print the state of play every so many minutes (0: never)", "0", {}, Span{0}},
      {"--require",
       "\"tutorial\": fail if a step was neither taken nor ended by its table, or a function is locked, of "
       "those that were due",
       "",
       {"tutorial"}},
      {"--album", "A folder for pictures of each pointer, window and printed state"},
      {"--stall-shot", "Where to save a picture of the first stall"}},
     Autoplay});

}  // namespace

}  // namespace playtest
