#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "server/StateNotes.h"

namespace {

using Clock = server::StateNotes::Clock;

Clock::time_point At(double seconds) {
    return Clock::time_point() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

// A trouble is said when it comes and when it has stayed away for its settling time, with how long it lasted and how
// often it struck; what fits between its strikes ends nothing; one that comes back within the gap after the note of
// an end is said only if it is still there when the gap is over, and forgotten if it has gone by then.
TEST(ServerStateNotes, ATroubleIsSaidOnceWhenItComesAndOnceWhenItHasStayedAway) {
    const engine::LogCapture log;
    server::StateNotes notes(
        [](const std::string& what) { return "begun: " + what; },
        [](double seconds, int64_t times) { return fmt::format("ended: {:.1f} {}", seconds, times); },
        std::chrono::seconds(2));
    struct Step {
        double at;
        char what;  // On, Off or Look
        std::vector<std::string> said;
    };
    const Step steps[] = {
        {0.0, 'n', {"begun: full"}},
        {0.1, 'f', {}},
        {0.2, 'n', {}},  // a write fitted between two refusals
        {0.3, 'f', {}},
        {2.2, 'l', {}},
        {2.4, 'l', {"ended: 0.3 2"}},
        {3.0, 'n', {}},  // within the gap: waits
        {3.5, 'f', {}},
        {6.0, 'l', {}},  // gone again before the gap was over: forgotten
        {10.0, 'n', {}},
        {32.3, 'l', {}},
        {32.5, 'l', {"begun: full"}},  // still there when the gap is over
        {33.0, 'n', {}},
        {34.0, 'f', {}},
        {35.9, 'l', {}},
        {36.0, 'l', {"ended: 24.0 2"}},
    };
    size_t seen = 0;
    for (const Step& step : steps) {
        if (step.what == 'n') notes.On("full", 1, At(step.at));
        if (step.what == 'f') notes.Off(At(step.at));
        if (step.what == 'l') notes.Look(At(step.at));
        const std::vector<std::string> said(log.notes.begin() + long(seen), log.notes.end());
        EXPECT_EQ(said, step.said) << "at " << step.at << " s";
        seen = log.notes.size();
    }
}
