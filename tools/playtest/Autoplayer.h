#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "tools/playtest/Pupil.h"

namespace playtest {

// How long a run may go without progress before it counts as stalled, and how long the player bears a slow stage. The
// player gives up on a stage and revives well before the run would call it a stall, so that a wall the player could
// have revived at is never taken for one; both are read from here alone.
struct Patience {
    // Even against a wall the party keeps clearing the floor before the boss, and beats the boss, or revives, within
    // the hour.
    static constexpr double floorStallSeconds = 10 * 60, stageStallSeconds = 60 * 60;
    // The player revives when the last few stages took this long, if it pays, and on a stage this long in any case.
    static constexpr double slowSeconds = 12 * 60, hopelessSeconds = stageStallSeconds - 10 * 60;
    static_assert(slowSeconds < hopelessSeconds && hopelessSeconds < stageStallSeconds);
    // A step of the tutorial that guides for this long in all, over every run on the save, has the player stuck. The
    // real steps guide for seconds, the slowest seen for a minute (taking a drop, its pointer pressed eight times), so
    // the bound stands far above them and above a quarter of an hour.
    static constexpr double stepGuidingSeconds = 20 * 60;
};

// A sensible player with no help: taps the real scene five times a second, learns each thing from the tutorial before
// doing it unasked, spends where it pays best, and revives once the way down has grown slow. Pays for nothing, and
// watches no adverts.
class Autoplayer {
public:
    struct Run {
        int stage;
        double endSeconds;
    };

    explicit Autoplayer(Session& session) : pupil(session), session(session) {}

    void PlayOneSecond();

    const std::vector<Run>& FinishedRuns() const { return runs; }
    // Bosses that got away.
    int Defeats() const { return defeats; }

    Pupil pupil;

private:
    void FaceBoss();
    void ConsiderRevive();

    Session& session;
    int64_t seconds = 0;
    std::vector<double> stageTimes;  // when each stage of this run was entered
    int stage = 0;
    BigNumber powerAtDefeat;
    double defeatSeconds = 0;
    bool farming = false;
    int defeats = 0;
    std::vector<Run> runs;
};

}  // namespace playtest
