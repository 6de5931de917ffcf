#pragma once

#include <vector>

#include "core/BigNumber.h"
#include "tools/playtest/Session.h"

namespace playtest {

// A sensible player with no help: taps the real scene five times a second, closes what pops up, spends where it pays
// best, and revives once the way down has grown slow.
class Autoplayer {
public:
    struct Run {
        int stage;
        double endSeconds;
    };

    explicit Autoplayer(Session& session) : session(session) {}

    void PlayOneSecond();

    const std::vector<Run>& FinishedRuns() const { return runs; }

private:
    void DismissWindows();
    void FaceBoss();
    void ConsiderRevive();

    Session& session;
    int64_t seconds = 0;
    std::vector<double> stageTimes;  // when each stage of this run was entered
    int stage = 0;
    BigNumber powerAtDefeat;
    double defeatSeconds = 0;
    std::vector<Run> runs;
};

}  // namespace playtest
