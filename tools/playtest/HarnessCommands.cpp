#include <cstdio>
#include <iostream>
#include <string>

#include "engine/gui/Root.h"
#include "tools/playtest/Script.h"

namespace playtest {

namespace {

// Lets whoever runs the script change the world around the game (stop its server, say) at a known moment: it tells
// the longest frame since the last pause, names the pause, and waits for a line on the standard input.
void Pause(Session& session, Words& words) {
    const std::string name = words.Word();
    Report("longest_frame_ms", session.TakeLongestFrame());
    Report("pause", name);
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line)) throw std::runtime_error("nobody let the game go on");
}

const Register<Command> pause({"pause", "NAME", Pause});

// Lets the game play on for SECONDS with no hand on it, and tells how many times the toolkit looked for what stands
// at a point of the screen meanwhile, and at the rows of its lists: a screen on which nothing changes, or one under a
// window, costs its lists nothing. More than MOST hit tests in all fail.
void HitTests(Session& session, Words& words) {
    const double seconds = words.Number();
    const auto most = static_cast<size_t>(words.Number());
    const auto before = gui::Root::I().counters;
    session.Wait(seconds);
    const auto& after = gui::Root::I().counters;
    const size_t tests = after.hitTests - before.hitTests;
    const double frames = seconds / Session::frameSeconds;
    Report("hit_tests_per_frame", static_cast<double>(tests) / frames);
    Report("list_looks_per_frame", static_cast<double>(after.listLooks - before.listLooks) / frames);
    if (tests > most) throw std::runtime_error(fmt::format("{} hit tests in {} s, more than {}", tests, seconds, most));
}

const Register<Command> hittests({"hittests", "SECONDS MOST", HitTests});

}  // namespace

}  // namespace playtest
