#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "tools/playtest/Pupil.h"

namespace playtest {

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
